#include "translators/ldif/pimTranslatorLDIF.h"

#include "foundation/text/Ascii.h"
#include "model/context/FormatContext.h"
#include "model/records/pimContact.h"
#include "model/settings/OptionalFields.h"
#include "model/settings/formats/SharedDateData.h"
#include "model/settings/kinds/SharedPhoneLocaleData.h"
#include "model/settings/lists/SharedGroupsData.h"
#include "platform/storage/FileTypes.h"
#include "platform/support/Encoding.h"
#include "translators/ExportFile.h"
#include "translators/ImportRun.h"
#include "translators/MappedField.h"
#include "translators/ldif/LdifEntry.h"
#include "translators/ldif/LdifName.h"
#include "translators/ldif/LdifPostal.h"
#include "translators/ldif/pimLdifFile.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace {

using enum MappedField;
using Ldif = pimTranslatorLDIF;

/// Whether a reader gets the value back when it is written as it is.
bool IsPlain(std::string_view value) {
    return value == ascii::Trim(value) && !value.starts_with(':') && !value.starts_with('<') &&
           std::ranges::none_of(
               value, [](uint8 byte) { return byte == '\n' || byte == '\r' || byte >= 0x80; });
}

/// A directory refuses an empty value, so there is no line for one.
void WriteField(FILE* file, const char* name, const LibString& value) {
    if (value.IsEmpty())
        return;
    if (IsPlain(value.View()))
        std::fprintf(file, "%s: %s\n", name, value.String());
    else
        std::fprintf(file, "%s:: %s\n", name, EncodeBase64(value.View()).c_str());
}

/// For one value within a distinguished name.
std::string Escaped(std::string_view value) {
    constexpr std::string_view kSpecial = ",+\"\\<>;=";
    std::string text;
    for (size_t index = 0; index < value.size(); ++index) {
        const char byte = value[index];
        const bool isOuterBlank = byte == ' ' && (index == 0 || index + 1 == value.size());
        if (kSpecial.find(byte) != kSpecial.npos || isOuterBlank || (byte == '#' && index == 0))
            text += '\\';
        text += byte;
    }
    return text;
}

/// The name and the address that are known. Readers refuse an empty part, and take an entry
/// without any parts.
LibString DistinguishedName(std::string_view fullName, std::string_view email) {
    std::string name;
    for (const auto& [key, value] : {std::pair{"cn=", fullName}, {"mail=", email}}) {
        if (value.empty())
            continue;
        if (!name.empty())
            name += ',';
        name += key + Escaped(value);
    }
    return name;
}

/// The address, then what the site is called. It names the link "homeurl" gave, which has no room
/// for the name.
void ReadLabeledLink(std::string_view text, pimUrlList& links) {
    const size_t blank = text.find(' ');
    const LibString address(text.substr(0, blank));
    const LibString name(blank == text.npos ? "" : ascii::Trim(text.substr(blank)));
    for (pimUrl* link : links) {
        if (link->Address() == address && link->SiteName().IsEmpty())
            return link->SetSiteName(name);
    }
    links.Add(name, address);
}

/// The names of the entries of one file, which a directory needs to be unique. Where one would
/// repeat, or be empty, a number tells it apart: "uid=2+cn=Ann Lee", with a "uid" line of 2.
class EntryNames {
public:
    struct Name {
        LibString dn;
        /// Empty when the name needs no number.
        LibString uid;
    };

    Name Unique(const LibString& name) {
        Name unique{name, {}};
        for (int number = name.IsEmpty() ? 1 : 2;
             unique.dn.IsEmpty() || !m_used.insert(ComparableName(unique.dn.View())).second;
             ++number) {
            unique.uid = LibString(std::to_string(number));
            unique.dn = LibString("uid=" + std::to_string(number) + (name.IsEmpty() ? "" : "+") +
                                  name.String());
        }
        return unique;
    }

private:
    std::unordered_set<std::string> m_used;
};

void WriteName(FILE* file, const EntryNames::Name& name) {
    WriteField(file, "dn", name.dn);
    WriteField(file, "uid", name.uid);
}

void WriteClasses(FILE* file, const EntryNames::Name& name, const char* objectClass) {
    std::fprintf(file, "objectclass: top\nobjectclass: %s\n", objectClass);
    if (!name.uid.IsEmpty())
        std::fputs("objectclass: uidObject\n", file);
    std::fputs("\n", file);
}

struct AddressPart {
    MappedField field;
    /// As the card labels it.
    const char* label;
};

constexpr AddressPart kAddressParts[] = {
    {kCompany, "Company"},        {kTitle, "Title"},         {kDepartment, "Department"},
    {kStreet, "Street"},          {kStreet2, "Street"},      {kCity, "City"},
    {kState, "State / Province"}, {kPostalCode, "Zip Code"}, {kCountry, "Country"},
};

const AddressPart* AddressPartOf(MappedField field) {
    const auto* part = std::ranges::find(kAddressParts, field, &AddressPart::field);
    return part == std::end(kAddressParts) ? nullptr : part;
}

/// A value that one of the address's parts holds already is the same when only its case or its
/// spelling as a code differ.
bool IsSame(const FormatContext& context, MappedField field, LibString value,
            const LibString& held) {
    if (field == kState)
        pimTranslator::VerifyState(context, value);
    else if (field == kCountry)
        pimTranslator::VerifyCountry(context, value);
    return ascii::EqualIgnoringCase(value.View(), held.View());
}

/// The parts of a written-out address that the card shows, streets first.
struct PostalPart {
    const LibString& (pimAddress::*get)() const;
    void (pimAddress::*set)(const char*);
};

constexpr PostalPart kPostalParts[] = {
    {&pimAddress::Street1, &pimAddress::SetStreet1},
    {&pimAddress::Street2, &pimAddress::SetStreet2},
    {&pimAddress::City, &pimAddress::SetCity},
    {&pimAddress::State, &pimAddress::SetState},
    {&pimAddress::PostalCode, &pimAddress::SetPostalCode},
};

/// Whether the one address can take every part of the other without losing one of its own.
bool Fits(const pimAddress& parts, const pimAddress& address) {
    return std::ranges::all_of(kPostalParts, [&](const PostalPart& part) {
        const LibString& text = (parts.*part.get)();
        const LibString& held = (address.*part.get)();
        return text.IsEmpty() || held.IsEmpty() ||
               ascii::EqualIgnoringCase(text.View(), held.View());
    });
}

/// The birthday that address books write as three attributes of their own.
class LdifBirthday {
public:
    /// False for any other attribute.
    bool Read(std::string_view attribute, const LibString& value) {
        constexpr std::string_view kNames[] = {"birthyear", "birthmonth", "birthday"};
        const auto* name = std::ranges::find(kNames, attribute);
        if (name == std::end(kNames))
            return false;
        std::string& part = m_parts[name - std::begin(kNames)];
        if (part.empty())
            part = ascii::Trim(value.View());
        return true;
    }

    /// The card's Birthday takes a whole date; a day without its year, or what is no date, is kept
    /// as it was written.
    void Apply(const FormatContext& context, pimContact& contact,
               std::vector<std::string>& unshown) const {
        const int32 numbers[] = {Number(m_parts[0]), Number(m_parts[1]), Number(m_parts[2])};
        // A day without its year is shown as one of a leap year, so that 29 February is one.
        const int32 year = numbers[0] > 0 ? numbers[0] : kLeapYear;
        if (numbers[1] >= 1 && numbers[1] <= 12 && numbers[2] >= 1 &&
            numbers[2] <= LibDate::DaysInMonth(numbers[1], year)) {
            const LibDate date(numbers[2], numbers[1], year);
            if (numbers[0] > 0)
                return SetBirthday(context, contact, date);
            LibLocaleDate format = context.date.Format();
            format.RemoveFormat('Y');
            format.RemoveFormat('W');
            if (m_parts[0].empty()) {
                unshown.push_back(std::string(kBirthdayLabel) + ": " +
                                  format.Format(date).String());
                return;
            }
        }
        std::string text;
        for (const std::string& part : m_parts) {
            if (!part.empty())
                text.append(text.empty() ? "" : "-").append(part);
        }
        if (!text.empty())
            unshown.push_back(std::string(kBirthdayLabel) + ": " + text);
    }

private:
    static constexpr int32 kLeapYear = 2000;

    /// 0 when the text is not a number of a few digits.
    static int32 Number(std::string_view text) {
        if (text.empty() || text.size() > 4 || !std::ranges::all_of(text, ascii::IsDigit))
            return 0;
        return std::stoi(std::string(text));
    }

    /// The year, the month and the day, as written.
    std::array<std::string, 3> m_parts;
};

LibString Timestamp(const LibDateTime& moment) {
    LibString text;
    moment.GetIso8601(text);
    text.RemoveAllChar('T');
    return text;
}

} // namespace

struct pimTranslatorLDIF::Setting {
    const char* key;
    uint32 Ldif::*kind;
};

const Ldif::Setting pimTranslatorLDIF::kSettings[] = {
    {"email", &Ldif::m_email},       {"address", &Ldif::m_address},
    {"wphone", &Ldif::m_workPhone},  {"hphone", &Ldif::m_homePhone},
    {"fax", &Ldif::m_fax},           {"pager", &Ldif::m_pager},
    {"cell", &Ldif::m_cellular},     {"waddr", &Ldif::m_workAddress},
    {"haddr", &Ldif::m_homeAddress},
};

struct pimTranslatorLDIF::Attribute {
    const char* name;
    MappedField field;
    uint32 Ldif::*kind;
    /// False for the names of other programs, which import reads beside ours.
    bool exported = true;
};

// In the order in which they are written. The home address comes first, as address books write
// it, so that it is the first address again when the file is read.
const Ldif::Attribute pimTranslatorLDIF::kAttributes[] = {
    {"mozillahomestreet", kStreet, &Ldif::m_homeAddress},
    {"mozillahomestreet2", kStreet2, &Ldif::m_homeAddress},
    {"mozillahomelocalityname", kCity, &Ldif::m_homeAddress},
    {"mozillahomestate", kState, &Ldif::m_homeAddress},
    {"mozillahomepostalcode", kPostalCode, &Ldif::m_homeAddress},
    {"mozillahomecountryname", kCountry, &Ldif::m_homeAddress},
    {"o", kCompany, &Ldif::m_workAddress},
    {"title", kTitle, &Ldif::m_workAddress},
    {"ou", kDepartment, &Ldif::m_workAddress},
    {"locality", kCity, &Ldif::m_address},
    {"st", kState, &Ldif::m_address},
    {"streetaddress", kStreet, &Ldif::m_address},
    {"postalcode", kPostalCode, &Ldif::m_address},
    {"countryname", kCountry, &Ldif::m_address},
    {"telephonenumber", kPhone, &Ldif::m_workPhone},
    {"homephone", kPhone, &Ldif::m_homePhone},
    {"facsimiletelephonenumber", kPhone, &Ldif::m_fax},
    {"pagerphone", kPhone, &Ldif::m_pager},
    {"cellphone", kPhone, &Ldif::m_cellular},
    {"mozillaworkstreet2", kStreet2, &Ldif::m_address},
    {"street", kStreet, &Ldif::m_address, false},
    {"l", kCity, &Ldif::m_address, false},
    {"c", kCountry, &Ldif::m_address, false},
    {"mobile", kPhone, &Ldif::m_cellular, false},
    {"pager", kPhone, &Ldif::m_pager, false},
    {"mozillasecondemail", kEmail, &Ldif::m_email, false},
    {"description", kNote, nullptr, false},
    {"mozillaworkurl", kUrl, nullptr, false},
    {"mozillahomeurl", kUrl, nullptr, false},
};

void pimTranslatorLDIF::Archive(BMessage& archive) const {
    for (const auto& [key, kind] : kSettings)
        archive.AddInt32(key, static_cast<int32>(this->*kind));
}

void pimTranslatorLDIF::Restore(const BMessage& archive) {
    for (const auto& [key, kind] : kSettings)
        RestoreIfPresent(archive, key, this->*kind);
}

float pimTranslatorLDIF::Supported(const char* path) {
    pimLdifFile file;
    if (!(HasFileType(path, kLdifType) || HasFileType(path, kPlainTextType)) || !file.Open(path))
        return 0;
    for (LibString name, value; file.GetNextField(name, value);) {
        if (ascii::EqualIgnoringCase(name.View(), "cn"))
            return 1;
    }
    return 0;
}

int32 pimTranslatorLDIF::Import(const char* path, pimObjects& records) {
    pimLdifFile file;
    if (!file.Open(path))
        return records.Size();
    std::vector<LdifEntry> entries = ReadEntries(file);
    ApplyChanges(entries);
    std::unordered_map<std::string, pimContact*> byName;
    std::vector<const LdifEntry*> lists;
    int32 skipped = 0;
    for (const LdifEntry& entry : entries) {
        if (!entry.IsItem())
            continue;
        if (entry.IsList()) {
            lists.push_back(&entry);
            continue;
        }
        auto contact = std::make_unique<pimContact>();
        // A directory's units, domains and policies would only be contacts without a name.
        if (entry.IsChange() || entry.IsNoPerson() || !ReadEntry(entry, *contact)) {
            ++skipped;
            continue;
        }
        if (!entry.dn.IsEmpty())
            byName.try_emplace(ComparableName(entry.dn.View()), contact.get());
        records.Insert(contact.release());
    }

    ImportRun run(Formats());
    for (const LdifEntry* list : lists) {
        LdifName name;
        for (const auto& [attribute, value] : list->attributes)
            name.Read(attribute.View(), value);
        pimName groupName;
        name.Apply(Formats().prefixes, groupName);
        bool holdsPeople = false;
        for (const LibString& member : list->Members()) {
            const auto found = byName.find(ComparableName(member.View()));
            if (found == byName.end() || member.IsEmpty())
                continue;
            found->second->Groups().Add(run.GroupUid(groupName.GetFullName()));
            holdsPeople = true;
        }
        // A list of the directory's own entries, or of people that the file lacks, gives nothing.
        skipped += holdsPeople ? 0 : 1;
    }
    SetSkipped(skipped);
    return records.Size();
}

bool pimTranslatorLDIF::ReadEntry(const LdifEntry& entry, pimContact& contact) const {
    LdifName person;
    std::vector<std::string> unshown;
    bool holdsSomething = false;
    LdifBirthday birthday;
    for (const auto& [attribute, value] : entry.attributes) {
        if (birthday.Read(attribute.View(), value))
            holdsSomething = true;
        else if (!person.Read(attribute.View(), value))
            holdsSomething = ReadField(attribute.View(), value, contact, unshown) || holdsSomething;
    }
    birthday.Apply(Formats(), contact, unshown);
    person.Apply(Formats().prefixes, contact.Name());
    // What the card has no room for, a second name or company among them, is kept in a note.
    std::vector<std::string> lines = person.Unshown(contact.Name());
    lines.insert(lines.end(), unshown.begin(), unshown.end());
    std::string text;
    for (auto line = lines.begin(); line != lines.end(); ++line) {
        if (std::find(lines.begin(), line, *line) == line)
            text.append(text.empty() ? "" : "\n").append(*line);
    }
    if (!text.empty())
        SetMappedText(Formats(), contact, kNote, 0, LibString(text));
    return holdsSomething || !person.IsEmpty();
}

bool pimTranslatorLDIF::ReadField(std::string_view attribute, const LibString& value,
                                  pimContact& contact, std::vector<std::string>& unshown) const {
    if (attribute == "postaladdress" || attribute == "homepostaladdress") {
        const uint32 kind = attribute == "postaladdress" ? m_address : m_homeAddress;
        if (kind != 0)
            ReadPostalAddress(value.View(), kind, contact);
        return kind != 0;
    }
    if (attribute == "mail" && m_email != 0) {
        SetMappedText(Formats(), contact, kEmail, m_email, value);
        return true;
    }
    if (attribute == "homeurl") {
        SetMappedText(Formats(), contact, kUrl, 0, value);
        return true;
    }
    // The card has no room for a nickname that an address book holds.
    if (attribute == "mozillanickname" || attribute == "xmozillanickname") {
        unshown.push_back("Nickname: " + std::string(ascii::Trim(value.View())));
        return true;
    }
    if (attribute == "labeleduri") {
        ReadLabeledLink(value.View(), contact.Urls());
        return true;
    }
    for (const auto& [name, field, kind, exported] : kAttributes) {
        if (attribute != name || (kind && this->*kind == 0))
            continue;
        const AddressPart* part = AddressPartOf(field);
        const LibString held = part ? MappedText(contact, field, this->*kind) : LibString();
        // An address has room for one company, title or city: the first value has it.
        if (held.IsEmpty())
            SetMappedText(Formats(), contact, field, kind ? this->*kind : 0, value);
        else if (!IsSame(Formats(), field, value, held))
            unshown.push_back(std::string(part->label) + ": " + value.String());
        return true;
    }
    return false;
}

// An address that agrees with the one of its kind that the entry's other lines began completes
// it; another is a further address of the kind.
void pimTranslatorLDIF::ReadPostalAddress(std::string_view value, uint32 kind,
                                          pimContact& contact) const {
    const LdifPostal postal = LdifPostal::Read(value);
    pimAddress parts(kind);
    // The card shows a street's first line alone, so the lines beyond the second share it.
    std::string further;
    for (size_t index = 1; index < postal.streets.size(); ++index)
        further.append(further.empty() ? "" : ", ").append(postal.streets[index]);
    parts.SetStreet1(postal.streets.empty() ? "" : postal.streets.front().c_str());
    parts.SetStreet2(further.c_str());
    parts.SetCity(postal.city.c_str());
    LibString state(postal.state);
    VerifyState(Formats(), state);
    parts.SetState(state);
    parts.SetPostalCode(postal.postalCode.c_str());
    if (!parts.IsFilled())
        return;
    VerifyCity(Formats(), parts.City());

    pimAddress* address = contact.Addresses().FindByUid(kind);
    if (address && !Fits(parts, *address)) {
        address = new pimAddress(kind);
        contact.Addresses().Insert(address);
    } else if (!address) {
        address = contact.Addresses().FindByUid(kind, true);
    }
    for (const auto& [get, set] : kPostalParts) {
        if ((address->*get)().IsEmpty())
            (address->*set)((parts.*get)());
    }
}

void pimTranslatorLDIF::GetAttributes(const char* path, BMessage& attributes) {
    pimLdifFile file;
    if (!file.Open(path))
        return;
    for (LibString name, value; file.GetNextField(name, value);)
        attributes.AddString(name, value.String());
}

status_t pimTranslatorLDIF::Export(pimObjects& records, const char* path, ProgressWin* progress) {
    ExportFile file;
    EntryNames names;
    // A list entry for each group, in the order in which the contacts first name them.
    std::vector<std::pair<uint32, std::vector<LibString>>> lists;
    file.WriteEach<pimContact>(records, progress, [&](const pimContact* contact) {
        const EntryNames::Name name = names.Unique(ContactName(*contact));
        Export(contact, name.dn, name.uid, file.Stream());
        for (const uint32* group : contact->Groups()) {
            auto list = std::ranges::find(lists, *group, &decltype(lists)::value_type::first);
            if (list == lists.end())
                list = lists.insert(list, {*group, {}});
            list->second.push_back(name.dn);
        }
    });
    const pimGroupList& groups = Formats().groups.Groups();
    for (const auto& [uid, members] : lists) {
        const pimGroup* group = groups.FindByUid(uid);
        if (!group)
            continue;
        const EntryNames::Name name = names.Unique(DistinguishedName(group->Name().View(), {}));
        WriteName(file.Stream(), name);
        WriteField(file.Stream(), "cn", group->Name());
        for (const LibString& member : members)
            WriteField(file.Stream(), "member", member);
        WriteClasses(file.Stream(), name, "groupOfNames");
    }
    return file.Commit(path, kLdifType);
}

LibString pimTranslatorLDIF::ContactName(const pimContact& contact) const {
    return DistinguishedName(contact.Name().GetFullName().View(),
                             MappedText(contact, kEmail, m_email).View());
}

void pimTranslatorLDIF::Export(const pimContact* contact, const LibString& dn, const LibString& uid,
                               FILE* file) const {
    const LibString fullName = contact->Name().GetFullName();
    const LibString email = MappedText(*contact, kEmail, m_email);
    const EntryNames::Name name{dn, uid};
    WriteName(file, name);
    WriteField(file, "modifytimestamp", Timestamp(contact->LastModified()));
    WriteField(file, "cn", fullName);
    WriteField(file, "mail", email);
    WriteField(file, "givenname", contact->Name().First());
    WriteField(file, "sn", contact->Name().Last());
    for (const auto& [attribute, field, kind, exported] : kAttributes) {
        if (exported && this->*kind != 0)
            WriteField(file, attribute, MappedText(*contact, field, this->*kind));
    }
    WriteField(file, "homeurl", MappedText(*contact, kUrl, 0));
    ExportMore(*contact, file);
    WriteClasses(file, name, "person");
}

// What the lines above leave out: every further e-mail address, number, link and note.
void pimTranslatorLDIF::ExportMore(const pimContact& contact, FILE* file) const {
    const pimEmail* first = contact.Emails().ShownOfAccount(m_email);
    for (const pimEmail* email : contact.Emails()) {
        if (email != first)
            WriteField(file, "mail", email->Address());
    }
    const pimPhoneLocaleList& kinds = Formats().phoneKinds.Kinds();
    for (const pimPhoneNumber* phone : contact.PhoneNumbers()) {
        const auto ownAttribute = std::ranges::find_if(kAttributes, [&](const Attribute& row) {
            return row.field == kPhone && row.exported && this->*row.kind != 0 &&
                   this->*row.kind == phone->Uid();
        });
        const bool hasOwn = ownAttribute != std::end(kAttributes);
        // The lines above hold the default or first number of each of their kinds; a second one
        // of a kind is a second value of the kind's attribute.
        if (hasOwn && contact.PhoneNumbers().ShownOfKind(phone->Uid()) == phone)
            continue;
        const pimPhoneLocale* kind = kinds.FindByUid(phone->Uid());
        const auto type = kind ? kind->Type() : pimPhoneLocale::kVoice;
        WriteField(file,
                   hasOwn                           ? ownAttribute->name
                   : type == pimPhoneLocale::kFax   ? "facsimiletelephonenumber"
                   : type == pimPhoneLocale::kPager ? "pagerphone"
                                                    : "telephonenumber",
                   phone->GetNumber('x'));
    }
    bool isFirst = true;
    for (const pimUrl* url : contact.Urls()) {
        if (!std::exchange(isFirst, false) || !url->SiteName().IsEmpty()) {
            LibString text = url->Address();
            if (!url->SiteName().IsEmpty())
                text.Append(" ").Append(url->SiteName().View());
            WriteField(file, "labeleduri", text);
        }
    }
    for (const pimNote* note : contact.Notes())
        WriteField(file, "description", note->Text());
    if (const std::optional<LibDate> birthday = BirthdayOf(Formats(), contact)) {
        for (const auto& [name, part] : {std::pair{"birthyear", birthday->GetYear()},
                                         {"birthmonth", birthday->GetMonth()},
                                         {"birthday", birthday->GetDay()}})
            WriteField(file, name, LibString(std::to_string(part)));
    }
}
