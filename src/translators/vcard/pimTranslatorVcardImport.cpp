#include "foundation/text/Ascii.h"
#include "model/context/FormatContext.h"
#include "model/records/pimContact.h"
#include "model/records/pimObjects.h"
#include "model/settings/formats/SharedDateData.h"
#include "model/settings/kinds/SharedPhoneLocaleData.h"
#include "model/settings/kinds/SharedPropertyData.h"
#include "translators/MappedField.h"
#include "translators/vcard/ReadBlocks.h"
#include "translators/vcard/pimTranslatorVcard.h"
#include "translators/vcard/vCard.h"

#include <algorithm>
#include <cctype>

namespace {

/// Words that some programs write for a type of the map.
constexpr std::pair<std::string_view, std::string_view> kTypeAliases[] = {
    {"iphone", "cell"},
    {"mobile", "cell"},
};

std::vector<LibString> TypesOf(const vMeta& property) {
    std::vector<LibString> types = property.Types();
    for (LibString& type : types) {
        for (const auto& [alias, word] : kTypeAliases) {
            if (type.View() == alias)
                type = LibString(word);
        }
    }
    return types;
}

/// Of the first property with this name; empty when there is none.
LibString ValueOf(const vCard& card, std::string_view name) {
    const vMeta* property = card.FindContent(name);
    return property ? property->Value() : LibString();
}

bool HoldsText(const vMeta& property) {
    // Some programs write every line they know of, filled or not.
    return property.Value().View().find_first_not_of("; ") != std::string_view::npos;
}

/// Of the properties with this name, the first that holds any text; null when none does.
const vMeta* FirstWithText(const vCard& card, std::string_view name) {
    for (const vMeta* property : card.Properties()) {
        if (property->Name().View() == name && HoldsText(*property))
            return property;
    }
    return nullptr;
}

/// The later versions say "TYPE=PREF" or, from 4.0 on, "PREF=1".
bool IsPreferred(const vMeta& property) {
    const std::vector<LibString> types = property.Types();
    return std::ranges::any_of(types, [](const LibString& type) { return type == "pref"; }) ||
           std::ranges::any_of(property.Parameters(), [](const LibString& parameter) {
               return parameter.View().starts_with("pref=");
           });
}

/// A default names the first address of its kind, so a preferred later one takes that place.
void MakeDefault(pimAddressList& addresses, const pimAddress& address) {
    const uint32 kind = address.Uid();
    for (int32 index = 0; const pimAddress* each = addresses.NthOfKind(kind, index); ++index) {
        if (each == &address) {
            addresses.MakeFirstOfKind(kind, index);
            break;
        }
    }
    addresses.SetDefault(kind);
}

/// The filled parts of that name, "Research, Lab 3".
LibString JoinedParts(const vMeta& property, std::string_view name) {
    LibString text;
    for (const LibString& part : property.FindValues(name)) {
        if (!part.IsBlank())
            text.Append(text.IsEmpty() ? "" : ", ").Append(part.View());
    }
    return text;
}

LibString OrganizationText(const vMeta& organization) {
    LibString text = organization.FindValue("name");
    if (const LibString units = JoinedParts(organization, "unit"); !units.IsEmpty())
        text.Append(text.IsBlank() ? "" : ", ").Append(units.View());
    return text;
}

void ReadName(const vMeta& property, pimName& name) {
    name.SetLast(property.FindValue("last"));
    name.SetFirst(property.FindValue("first"));
    name.SetMiddle(property.FindValue("other"));
    name.SetPrefix(property.FindValue("prefix"));
    name.SetSuffix(property.FindValue("suffix"));
}

/// "Berg, Zoë" puts the last name first.
void ReadFormattedName(const LibString& text, pimName& name) {
    name.SetName(text.String(),
                 text.Contain(',') ? pimName::kLastFirstMiddle : pimName::kFirstMiddleLast);
}

/// The digits of a date as the later versions write it, "1970-04-15", "19700415" or "--0415",
/// with or without a time; empty when it is no such date.
std::string DigitsOfDate(std::string_view text) {
    std::string digits;
    for (const char character : text.substr(0, text.find('T'))) {
        if (std::isdigit(static_cast<unsigned char>(character)))
            digits += character;
        else if (character != '-')
            return {};
    }
    return digits;
}

bool IsDayOfMonth(int32 day, int32 month, int32 year) {
    return month >= 1 && month <= 12 && day >= 1 && day <= LibDate::DaysInMonth(month, year);
}

std::optional<LibDate> ReadDate(std::string_view text) {
    const std::string digits = DigitsOfDate(text);
    if (digits.size() != 8 || text.starts_with("--"))
        return std::nullopt;
    const int32 year = std::stoi(digits.substr(0, 4));
    const int32 month = std::stoi(digits.substr(4, 2));
    const int32 day = std::stoi(digits.substr(6, 2));
    if (!IsDayOfMonth(day, month, year))
        return std::nullopt;
    return LibDate(day, month, year);
}

/// Day and month of a date that has no year, in a leap year so that 29 February is one.
/// "--0415" and "--04-15" leave it out; some programs write a made-up year and name it in a
/// parameter, "x-apple-omit-year=1604".
std::optional<LibDate> ReadDayAndMonth(const vMeta& property) {
    constexpr int32 kLeapYear = 2000;
    const std::string_view text = property.Value().View();
    std::string digits = DigitsOfDate(text);
    const bool omitsYear = std::ranges::any_of(property.Parameters(), [&](const LibString& p) {
        const std::string_view parameter = p.View();
        return parameter.starts_with("x-apple-omit-year=") && digits.size() == 8 &&
               parameter.substr(parameter.find('=') + 1) == std::string_view(digits).substr(0, 4);
    });
    if (omitsYear)
        digits.erase(0, 4);
    else if (!text.starts_with("--") || digits.size() != 4)
        return std::nullopt;
    const int32 month = std::stoi(digits.substr(0, 2));
    const int32 day = std::stoi(digits.substr(2, 2));
    if (!IsDayOfMonth(day, month, kLeapYear))
        return std::nullopt;
    return LibDate(day, month, kLeapYear);
}

} // namespace

int32 pimTranslatorVcard::Import(const char* path, pimObjects& records) {
    ClearProblems();
    int32 skipped = 0;
    const bool isValid = ReadBlocks<vCard>(
        path, [&](const vCard& card) { skipped += ReadCardAndAgents(card, records, 0); });
    if (!isValid)
        AddProblem("vCard is not valid format");
    SetSkipped(skipped);
    return records.Size();
}

void pimTranslatorVcard::ReadCard(const vCard& card, pimContact& contact) const {
    pimName& name = contact.Name();
    if (const vMeta* structured = card.FindContent("n"))
        ReadName(*structured, name);
    if (name.GetFullName().IsBlank())
        ReadFormattedName(ValueOf(card, "fn"), name);
    const vMeta* title = FirstWithText(card, "title");
    const vMeta* organization = FirstWithText(card, "org");
    name.SetTitle(title ? title->Value() : LibString());

    // The first of each that a card prefers is the contact's default.
    bool hasDefaultPhone = false;
    bool hasDefaultEmail = false;
    bool hasDefaultAddress = false;
    for (const vMeta* property : card.Properties()) {
        if (!HoldsText(*property))
            continue;
        const LibString& type = property->Name();
        if (type == "tel") {
            pimPhoneNumber* phone = ReadPhone(*property, contact);
            if (phone && !hasDefaultPhone && IsPreferred(*property))
                phone->SetDefault(hasDefaultPhone = true);
        } else if (type == "email") {
            pimEmail* email = ReadEmail(*property, contact);
            if (email && !hasDefaultEmail && IsPreferred(*property))
                email->SetDefault(hasDefaultEmail = true);
        } else if (type == "adr") {
            const pimAddress* address = ReadAddress(*property, contact);
            if (address && !hasDefaultAddress && IsPreferred(*property)) {
                MakeDefault(contact.Addresses(), *address);
                hasDefaultAddress = true;
            }
        } else if (type == "url") {
            contact.Urls().Add("", property->Value());
        } else if (type == "note") {
            ReadNote(property->Value(), contact);
        } else if (type == "title" && property != title) {
            ReadLabelledNote("Title", property->Value(), contact);
        } else if (type == "org" && property != organization) {
            ReadLabelledNote("Organization", OrganizationText(*property), contact);
        }
    }
    ReadOrganization(organization, title, contact);
    if (const vMeta* birthday = card.FindContent("bday"); birthday && HoldsText(*birthday))
        ReadBirthday(*birthday, contact);
}

void pimTranslatorVcard::ReadBirthday(const vMeta& property, pimContact& contact) const {
    if (const std::optional<LibDate> dayAndMonth = ReadDayAndMonth(property)) {
        LibLocaleDate format = Formats().date.Format();
        format.RemoveFormat('Y');
        format.RemoveFormat('W');
        ReadLabelledNote(kBirthdayLabel, format.Format(*dayAndMonth), contact);
    } else if (const std::optional<LibDate> date = ReadDate(property.Value().View())) {
        SetBirthday(Formats(), contact, *date);
    } else {
        // "sometime in May": the card's Birthday takes only a whole date, so it is kept as it was
        // written.
        ReadLabelledNote(kBirthdayLabel, property.Value(), contact);
    }
}

pimPhoneNumber* pimTranslatorVcard::ReadPhone(const vMeta& property, pimContact& contact) const {
    const std::vector<LibString> types = TypesOf(property);
    const vCardMap* row = m_phoneMap.FindBest(types);
    // A number of no type that the map knows is a voice number, as one without a type is; one of
    // types that the user has chosen not to convert stays out.
    const bool isKnown = std::ranges::any_of(
        types, [this](const LibString& type) { return m_phoneMap.FindFirst(type) != nullptr; });
    uint32 kind = row ? row->uid : isKnown ? 0 : m_phoneMap.FindByName("voice");
    if (kind == 0 && !isKnown)
        kind = m_phoneMap.FindDefault();
    if (kind == 0)
        return nullptr;

    // The later versions write a number as "tel:+1-418-656-9254;ext=102".
    constexpr std::string_view kScheme = "tel:";
    constexpr std::string_view kExtension = ";ext=";
    std::string_view number = property.Value().View();
    if (number.starts_with(kScheme)) {
        number.remove_prefix(kScheme.size());
        const size_t extension = number.find(kExtension);
        const std::string_view digits = number.substr(0, number.find(';'));
        const std::string_view rest = extension == number.npos
                                          ? std::string_view()
                                          : number.substr(extension + kExtension.size());
        return contact.PhoneNumbers().Add(kind, LibString(digits).String(),
                                          LibString(rest.substr(0, rest.find(';'))).String(),
                                          false);
    }
    const auto [digits, extension] = SplitExtension(number, Formats().phoneKinds.ExtensionMark());
    return contact.PhoneNumbers().Add(kind, LibString(digits).String(),
                                      LibString(extension).String(), false);
}

// An address of a type that the user chose not to convert stays out.
pimEmail* pimTranslatorVcard::ReadEmail(const vMeta& property, pimContact& contact) const {
    const vCardMap* row = m_emailMap.FindBest(TypesOf(property));
    const uint32 kind = row ? row->uid : m_emailMap.FindDefault();
    return kind != 0 ? contact.Emails().Add(kind, property.Value(), false) : nullptr;
}

// One address, of the kind of its most telling type: "WORK;POSTAL;PARCEL" is one office.
const pimAddress* pimTranslatorVcard::ReadAddress(const vMeta& property,
                                                  pimContact& contact) const {
    const vCardMap* row = m_addressMap.FindBest(TypesOf(property));
    return AddContactAddress(&contact, row ? row->uid : m_addressMap.FindDefault(), &property);
}

void pimTranslatorVcard::ReadNote(const LibString& text, pimContact& contact) const {
    pimNote* note = contact.Notes().Create();
    note->SetSubject(m_noteSubject);
    note->SetType(m_noteType);
    note->SetText(text);
}

void pimTranslatorVcard::ReadLabelledNote(const char* label, const LibString& text,
                                          pimContact& contact) const {
    ReadNote(LibString(label).Append(": ").Append(text.View()), contact);
}

// Company, department and title belong to the office's address, which the card shows with the
// company; without an office the default address takes them.
void pimTranslatorVcard::ReadOrganization(const vMeta* organization, const vMeta* titleLine,
                                          pimContact& contact) const {
    const LibString company = organization ? organization->FindValue("name") : LibString();
    const LibString department = organization ? JoinedParts(*organization, "unit") : LibString();
    const LibString title = titleLine ? titleLine->Value() : LibString();
    if (company.IsBlank() && department.IsBlank() && title.IsBlank())
        return;
    const uint32 kind = OfficeKind();
    if (kind == 0)
        return;
    pimAddress* address = contact.Addresses().FindByUid(kind, true);
    address->SetCompany(company);
    address->SetDepartment(department);
    address->SetTitle(title);
    VerifyCompany(Formats(), company);
}

uint32 pimTranslatorVcard::OfficeKind() const {
    const uint32 work = m_addressMap.FindByName("work");
    return work != 0 ? work : m_addressMap.FindDefault();
}

pimAddress* pimTranslatorVcard::AddContactAddress(pimContact* contact, uint32 kindUid,
                                                  const vMeta* property) const {
    if (kindUid == 0)
        return nullptr; // Of a type that the user chose not to convert.
    auto* address = new pimAddress(kindUid);
    contact->Addresses().Insert(address);

    const LibString street = property->FindValue("street");
    const size_t lineFeed = street.View().find('\n');
    address->SetStreet1(LibString(street.View().substr(0, lineFeed)));
    if (lineFeed != std::string_view::npos)
        address->SetStreet2(street.String() + lineFeed + 1);
    // The extended address ("Suite 4") and the post office box follow the street's lines.
    LibString more;
    for (const char* part : {"ext", "po"}) {
        if (const LibString text = property->FindValue(part); !text.IsBlank())
            more.Append(more.IsEmpty() ? "" : "\n").Append(text.View());
    }
    if (address->Street2().IsEmpty())
        address->SetStreet2(more);
    else
        address->SetStreet3(more);

    address->SetCity(property->FindValue("locality"));
    VerifyCity(Formats(), address->City());
    LibString state = property->FindValue("region");
    VerifyState(Formats(), state);
    address->SetState(state);
    address->SetPostalCode(property->FindValue("postal"));
    LibString country = property->FindValue("country");
    VerifyCountry(Formats(), country);
    address->SetCountry(country);
    return address;
}
