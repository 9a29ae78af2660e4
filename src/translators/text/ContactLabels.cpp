#include "translators/text/ContactLabels.h"

#include "foundation/text/Ascii.h"
#include "translators/FactoryKinds.h"
#include "translators/text/ContactFields.h"
#include "translators/text/pimTranslatorDelim.h"

#include <algorithm>
#include <set>

namespace contact_field {
namespace {

using namespace std::string_view_literals;

/// A data field by the name of its kind, which differs in uid from file to file.
struct Field {
    Category category;
    const char* kind = nullptr;
    uint32 part = 0;
};

struct Label {
    std::string_view text;
    Field field;
};

// Written as `Normalized` leaves them: in lower case, without blanks and punctuation.
constexpr Label kLabels[] = {
    {"firstname", {kName, nullptr, kFirst}},
    {"givenname", {kName, nullptr, kFirst}},
    {"first", {kName, nullptr, kFirst}},
    {"vorname", {kName, nullptr, kFirst}},
    {"middlename", {kName, nullptr, kMiddle}},
    {"additionalname", {kName, nullptr, kMiddle}},
    {"weiterevornamen", {kName, nullptr, kMiddle}},
    {"zweitervorname", {kName, nullptr, kMiddle}},
    {"lastname", {kName, nullptr, kLast}},
    {"familyname", {kName, nullptr, kLast}},
    {"surname", {kName, nullptr, kLast}},
    {"last", {kName, nullptr, kLast}},
    {"nachname", {kName, nullptr, kLast}},
    {"title", {kName, nullptr, kPrefix}},
    {"nameprefix", {kName, nullptr, kPrefix}},
    {"prefix", {kName, nullptr, kPrefix}},
    {"anrede", {kName, nullptr, kPrefix}},
    {"suffix", {kName, nullptr, kSuffix}},
    {"namesuffix", {kName, nullptr, kSuffix}},
    {"namenszusatz", {kName, nullptr, kSuffix}},
    {"name", {kName, nullptr, kFull}},
    {"fullname", {kName, nullptr, kFull}},
    {"displayname", {kName, nullptr, kFull}},
    {"anzeigename", {kName, nullptr, kFull}},

    {"company", {kAddress, "Office", kCompany}},
    {"organization", {kAddress, "Office", kCompany}},
    {"organisation", {kAddress, "Office", kCompany}},
    {"firma", {kAddress, "Office", kCompany}},

    {"email", {kEmail, "Home"}},
    {"emailaddress", {kEmail, "Home"}},
    {"emailadresse", {kEmail, "Home"}},
    {"email1value", {kEmail, "Home"}},
    {"primaryemail", {kEmail, "Home"}},
    {"primäreemailadresse", {kEmail, "Home"}},
    {"homeemail", {kEmail, "Home"}},
    {"personalemail", {kEmail, "Home"}},
    {"email2address", {kEmail, "Office"}},
    {"email2", {kEmail, "Office"}},
    {"email2value", {kEmail, "Office"}},
    {"secondaryemail", {kEmail, "Office"}},
    {"sekundäreemailadresse", {kEmail, "Office"}},
    {"zweiteemailadresse", {kEmail, "Office"}},
    {"workemail", {kEmail, "Office"}},
    {"businessemail", {kEmail, "Office"}},
    {"email3address", {kEmail, "Home"}},
    {"email3value", {kEmail, "Home"}},

    {"homephone", {kPhone, "Home"}},
    {"phone", {kPhone, "Home"}},
    {"telephone", {kPhone, "Home"}},
    {"telefon", {kPhone, "Home"}},
    {"telprivat", {kPhone, "Home"}},
    {"telefonprivat", {kPhone, "Home"}},
    {"businessphone", {kPhone, "Office"}},
    {"workphone", {kPhone, "Office"}},
    {"officephone", {kPhone, "Office"}},
    {"teldienstlich", {kPhone, "Office"}},
    {"telefondienstlich", {kPhone, "Office"}},
    {"telefongeschäftlich", {kPhone, "Office"}},
    {"mobilephone", {kPhone, "Portable"}},
    {"mobile", {kPhone, "Portable"}},
    {"cellphone", {kPhone, "Portable"}},
    {"mobiltelefon", {kPhone, "Portable"}},
    {"mobiltelnr", {kPhone, "Portable"}},
    {"handy", {kPhone, "Portable"}},
    {"homefax", {kPhone, "Home FAX"}},
    {"faxprivat", {kPhone, "Home FAX"}},
    {"businessfax", {kPhone, "Office FAX"}},
    {"workfax", {kPhone, "Office FAX"}},
    {"fax", {kPhone, "Office FAX"}},
    {"faxnummer", {kPhone, "Office FAX"}},
    {"faxdienstlich", {kPhone, "Office FAX"}},
    {"faxgeschäftlich", {kPhone, "Office FAX"}},
    {"pager", {kPhone, "Pager"}},
    {"pagernummer", {kPhone, "Pager"}},
    {"carphone", {kPhone, "Automobile"}},
    {"autotelefon", {kPhone, "Automobile"}},

    {"webpage", {kWebSite, nullptr, 0}},
    {"website", {kWebSite, nullptr, 0}},
    {"webseite", {kWebSite, nullptr, 0}},
    {"webseite1", {kWebSite, nullptr, 0}},
    {"homepage", {kWebSite, nullptr, 0}},
    {"personalwebpage", {kWebSite, nullptr, 1}},
    {"businesswebpage", {kWebSite, nullptr, 1}},
    {"webseite2", {kWebSite, nullptr, 1}},

    {"notes", {kNote}},
    {"note", {kNote}},
    {"notizen", {kNote}},
    {"bemerkungen", {kNote}},
};

// An address's labels are a kind and a part, in either order, or a part alone.
constexpr std::pair<std::string_view, const char*> kAddressKinds[] = {
    {"home", "Home"},     {"privat", "Home"},       {"private", "Home"},
    {"personal", "Home"}, {"business", "Office"},   {"work", "Office"},
    {"office", "Office"}, {"dienstlich", "Office"}, {"geschäftlich", "Office"},
    {"other", "Postal"},  {"weitere", "Postal"},
};

constexpr std::pair<std::string_view, AddressPart> kAddressParts[] = {
    {"street", kStreet1},
    {"streetaddress", kStreet1},
    {"address", kStreet1},
    {"adresse", kStreet1},
    {"straße", kStreet1},
    {"strasse", kStreet1},
    {"street1", kStreet1},
    {"address1", kStreet1},
    {"street2", kStreet2},
    {"address2", kStreet2},
    {"adresse2", kStreet2},
    {"city", kCity},
    {"town", kCity},
    {"ort", kCity},
    {"stadt", kCity},
    {"state", kState},
    {"stateprovince", kState},
    {"province", kState},
    {"region", kState},
    {"bundesland", kState},
    {"postalcode", kPostalCode},
    {"zip", kPostalCode},
    {"zipcode", kPostalCode},
    {"postcode", kPostalCode},
    {"plz", kPostalCode},
    {"postleitzahl", kPostalCode},
    {"country", kCountry},
    {"countryregion", kCountry},
    {"land", kCountry},
};

std::string Normalized(std::string_view label) {
    if (label.starts_with("\xEF\xBB\xBF"sv))
        label.remove_prefix(3);
    std::string text;
    for (const char c : label) {
        if (std::string_view(" \t-_.:()/'\"").find(c) == std::string_view::npos)
            text += ascii::ToLower(c);
    }
    return text;
}

std::optional<Field> FieldNamed(const std::string& label) {
    for (const auto& [text, field] : kLabels) {
        if (text == label)
            return field;
    }
    for (const auto& [partText, part] : kAddressParts) {
        if (partText == label)
            return Field{kAddress, "Home", part};
        for (const auto& [kindText, kind] : kAddressKinds) {
            const std::string_view text = label;
            const bool kindFirst = text.starts_with(kindText) && text.ends_with(partText);
            const bool partFirst = text.starts_with(partText) && text.ends_with(kindText);
            if ((kindFirst || partFirst) && text.size() == kindText.size() + partText.size())
                return Field{kAddress, kind, part};
        }
    }
    return std::nullopt;
}

/// 0 when the open file has no kind of the field's name.
int32 CodeOf(const FormatContext* context, const Field& field) {
    switch (field.category) {
    case kEmail:
        if (const uint32 kind = EmailKindNamed(context, field.kind))
            return kEmail + static_cast<int32>(kind);
        return 0;
    case kPhone:
        if (const uint32 kind = PhoneKindNamed(context, field.kind))
            return kPhone + static_cast<int32>(kind);
        return 0;
    case kAddress:
        if (const uint32 kind = AddressKindNamed(context, field.kind))
            return kAddress + static_cast<int32>(field.part * kAddressPartStep + kind);
        return 0;
    default:
        return field.category + static_cast<int32>(field.part);
    }
}

bool IsNamePart(int32 code, NamePart part) {
    return code == kName + static_cast<int32>(part);
}

} // namespace

std::vector<int32> FieldsNamedBy(const FormatContext& context, const delimited::Fields& labels) {
    std::vector<int32> codes;
    std::set<int32> taken;
    for (const std::string& label : labels) {
        const std::optional<Field> field = FieldNamed(Normalized(label));
        int32 code = field ? CodeOf(&context, *field) : 0;
        // The panel holds one column for each field, and a second number or part of one kind
        // would replace the first.
        if (code != 0 && !taken.insert(code).second)
            code = 0;
        codes.push_back(code);
    }
    // A display name would only muddle the parts of the name that other columns give.
    const bool hasParts = std::ranges::any_of(
        codes, [](int32 code) { return IsNamePart(code, kFirst) || IsNamePart(code, kLast); });
    if (hasParts)
        std::ranges::replace_if(
            codes, [](int32 code) { return IsNamePart(code, kFull); }, 0);
    if (std::ranges::count_if(codes, [](int32 code) { return code != 0; }) < 2)
        codes.clear();
    return codes;
}

bool ProposeColumns(const FormatContext& context, std::string_view text,
                    pimTranslatorDelim& translator) {
    const char separator = delimited::GuessSeparator(text);
    const int32 columns = delimited::CountFields(text, separator);
    delimited::Fields labels;
    if (!delimited::TakeRecord(text, separator, columns, labels))
        return false;
    for (std::string& label : labels)
        label = delimited::Unquote(label, separator, true);
    const std::vector<int32> codes = FieldsNamedBy(context, labels);
    if (codes.empty())
        return false;

    const std::vector<Choice> choices = Choices(context, Direction::kImport);
    translator.SetDeliminator(separator);
    translator.SetMaxColumns(columns);
    translator.SetFirstRecord(true);
    translator.SetQuotes(true);
    translator.ClearColumns();
    for (size_t index = 0; index < codes.size(); ++index) {
        const int32 code = codes[index];
        const auto choice = std::ranges::find(choices, code, &Choice::code);
        if (code == 0 || choice == choices.end())
            continue;
        const int32 category = CategoryOf(code);
        translator.SetColumn(static_cast<int32>(index), category,
                             static_cast<uint32>(code - category), choice->name);
    }
    return true;
}

void SetExportDefaults(pimTranslatorDelim& translator) {
    // Without a context there are no kinds, and a translator that is only constructed writes
    // nothing.
    if (!translator.Context())
        return;
    constexpr struct {
        Field field;
        const char* label;
    } kExported[] = {
        {{kName, nullptr, kFirst}, "First Name"},
        {{kName, nullptr, kMiddle}, "Middle Name"},
        {{kName, nullptr, kLast}, "Last Name"},
        {{kName, nullptr, kPrefix}, "Name Prefix"},
        {{kName, nullptr, kSuffix}, "Name Suffix"},
        {{kAddress, "Office", kCompany}, "Company"},
        {{kEmail, "Home"}, "E-mail Address"},
        {{kEmail, "Office"}, "E-mail 2 Address"},
        {{kPhone, "Home"}, "Home Phone"},
        {{kPhone, "Office"}, "Business Phone"},
        {{kPhone, "Portable"}, "Mobile Phone"},
        {{kPhone, "Home FAX"}, "Home Fax"},
        {{kPhone, "Office FAX"}, "Business Fax"},
        {{kPhone, "Pager"}, "Pager"},
        {{kAddress, "Home", kStreet1}, "Home Street"},
        {{kAddress, "Home", kStreet2}, "Home Street 2"},
        {{kAddress, "Home", kCity}, "Home City"},
        {{kAddress, "Home", kState}, "Home State"},
        {{kAddress, "Home", kPostalCode}, "Home Postal Code"},
        {{kAddress, "Home", kCountry}, "Home Country"},
        {{kAddress, "Office", kStreet1}, "Business Street"},
        {{kAddress, "Office", kStreet2}, "Business Street 2"},
        {{kAddress, "Office", kCity}, "Business City"},
        {{kAddress, "Office", kState}, "Business State"},
        {{kAddress, "Office", kPostalCode}, "Business Postal Code"},
        {{kAddress, "Office", kCountry}, "Business Country"},
        {{kWebSite, nullptr, 0}, "Web Page"},
        {{kNote}, "Notes"},
    };
    translator.SetDeliminator(delimited::kComma);
    translator.SetFirstRecord(true);
    translator.SetQuotes(false);
    translator.ClearColumns();
    std::set<int32> written;
    const auto add = [&](int32 location, int32 code, const LibString& label) {
        const int32 category = CategoryOf(code);
        translator.SetColumn(location, category, static_cast<uint32>(code - category), label);
    };
    for (const auto& [field, label] : kExported) {
        if (const int32 code = CodeOf(translator.Context(), field);
            code != 0 && written.insert(code).second)
            add(1, code, label);
    }
    for (const Choice& choice : Choices(*translator.Context(), Direction::kExport)) {
        if (!written.contains(choice.code))
            add(0, choice.code, choice.label);
    }
}

} // namespace contact_field
