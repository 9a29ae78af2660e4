/*
 * Assigns the columns of delimited text to contact fields, for an import from the file's own
 * headings and for an export from a fixed table. ProposeColumns takes the heading record and some
 * rows, and FieldsNamedBy turns each heading into a code: numbered headings through NumberedLabel
 * and the kinds found in their type columns, the others through Normalized and FieldNamed. CodeOf
 * resolves kind names to the uids of the open file. Throughout, code 0 means that a column stays
 * unassigned.
 */
#include "translators/text/ContactLabels.h"

#include "foundation/text/Ascii.h"
#include "translators/FactoryKinds.h"
#include "translators/text/ContactFields.h"
#include "translators/text/pimTranslatorDelim.h"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>

namespace contact_field {
namespace {

using namespace std::string_view_literals;

/// A data field by the name of its kind, which differs in uid from file to file.
struct Field {
    Category category;
    // Set for e-mail, telephone and address fields, and null for the others, for which CodeOf does
    // not look at it.
    const char* kind = nullptr;
    // A NamePart, an AddressPart or the index of a web link, depending on the category; CodeOf
    // ignores it for e-mail and telephone.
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

// FieldNamed requires kind and part to fill the whole label, so a longer wording such as
// "State/Province" needs a row of its own, "stateprovince".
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

// Brings a heading to the form the tables are written in: "E-mail Address" becomes "emailaddress".
// An asterisk is not among the dropped characters, which is why KindsOfRows removes it itself.
std::string Normalized(std::string_view label) {
    // A UTF-8 byte order mark sticks to the first heading of a file, which would otherwise match
    // no table entry.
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
    // Whole labels come first, so an entry here wins over any reading as an address: "title" is a
    // name prefix and "company" belongs to the office.
    for (const auto& [text, field] : kLabels) {
        if (text == label)
            return field;
    }
    for (const auto& [partText, part] : kAddressParts) {
        // A part without a kind is taken for the home address, so "City" and "Home City" name the
        // same field.
        if (partText == label)
            return Field{kAddress, "Home", part};
        for (const auto& [kindText, kind] : kAddressKinds) {
            const std::string_view text = label;
            const bool kindFirst = text.starts_with(kindText) && text.ends_with(partText);
            const bool partFirst = text.starts_with(partText) && text.ends_with(kindText);
            // The lengths must add up, or text between the two would go unnoticed:
            // "homeemailaddress" starts with "home" and ends with "address", but 4 + 7 is not 16.
            // "Business City" fits as 8 + 4 = 12, and "Ort privat" fits the other way round as 3 +
            // 6 = 9.
            if ((kindFirst || partFirst) && text.size() == kindText.size() + partText.size())
                return Field{kAddress, kind, part};
        }
    }
    return std::nullopt;
}

/// A label of a numbered group such as "Phone 2 - Value": the group's name and number, and what
/// the column holds of it, each as `Normalized` leaves them.
struct Numbered {
    std::string group;
    int number = 0;
    std::string member;
};

// Splits "Phone 2 - Value" at the dash into "Phone 2" and "Value", then the head at its last
// blank, giving group "phone", number 2 and member "value". Anything of another shape gives
// nullopt, and the caller then tries it as a plain label.
std::optional<Numbered> NumberedLabel(std::string_view label) {
    // Done here as well as in Normalized, because this works on the heading as it stands in the
    // file.
    if (label.starts_with("\xEF\xBB\xBF"sv))
        label.remove_prefix(3);
    const size_t dash = label.find(" - "sv);
    if (dash == std::string_view::npos)
        return std::nullopt;
    std::string_view head = label.substr(0, dash);
    const size_t space = head.find_last_of(' ');
    // A heading such as "Phone - Value" has no number. The second test catches a blank at the end
    // of the head, where the digits would be empty and the test for digits below would still
    // succeed.
    if (space == std::string_view::npos || space + 1 == head.size())
        return std::nullopt;
    const std::string_view digits = head.substr(space + 1);
    // At most three digits, so the number stays below 1000 and the sum below cannot overflow.
    if (!std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; }) ||
        digits.size() > 3)
        return std::nullopt;
    // The 3 skips the blank, dash and blank that were found.
    Numbered numbered{Normalized(head.substr(0, space)), 0, Normalized(label.substr(dash + 3))};
    for (const char c : digits)
        numbered.number = numbered.number * 10 + (c - '0');
    return numbered;
}

// How the numbered groups of one name find their kinds. The lists do not own their elements, which
// live as long as the static table below; a Kinds built as a temporary and kept would be left
// pointing at nothing.
struct Kinds {
    std::string_view group;
    Category category;
    /// The kinds that a type cell names, in lower case without the mark of the first ("* ").
    std::initializer_list<std::pair<std::string_view, const char*>> named;
    /// Where a value goes whose type names none of ours, or one that an earlier group holds.
    std::initializer_list<const char*> fallback;
};

// The fallbacks for telephones hold no fax or pager, so a number reaches one of those kinds only
// if its type cells name it. Once the fallbacks are used up a group stays unassigned, as a third
// e-mail address does.
const Kinds kPairedKinds[] = {
    {"email", kEmail, {{"home", "Home"}, {"work", "Office"}}, {"Home", "Office"}},
    {"phone",
     kPhone,
     {{"home", "Home"},
      {"work", "Office"},
      {"mobile", "Portable"},
      {"homefax", "Home FAX"},
      {"workfax", "Office FAX"},
      {"fax", "Office FAX"},
      {"pager", "Pager"}},
     {"Home", "Office", "Portable"}},
    {"address",
     kAddress,
     {{"home", "Home"}, {"work", "Office"}, {"other", "Postal"}},
     {"Home", "Office", "Postal", "Parcel"}},
};

// The import offers no third street line, title or department, so a post office box, a job
// title and a department stay unassigned, as does the formatted address, which repeats the parts.
constexpr std::pair<std::string_view, AddressPart> kPairedAddressParts[] = {
    {"street", kStreet1}, {"extendedaddress", kStreet2}, {"city", kCity},
    {"region", kState},   {"postalcode", kPostalCode},   {"country", kCountry},
};

/// The kinds that the type cells of a group name, the most frequent first, then in the order of
/// the rows.
std::vector<const char*> KindsOfRows(const Kinds& kinds, const std::vector<delimited::Fields>& rows,
                                     size_t typeColumn) {
    // A vector rather than a map, because it keeps the kinds in the order in which the rows first
    // name them, which decides between equal counts.
    std::vector<std::pair<const char*, int>> counts;
    for (const delimited::Fields& row : rows) {
        // A row may be shorter than the headings and then has no type cell.
        if (typeColumn >= row.size())
            continue;
        std::string_view cell = row[typeColumn];
        // Must precede Normalized, which would turn "* Work" into "*work" and so miss the entry
        // "work".
        if (cell.starts_with("* "sv))
            cell.remove_prefix(2);
        const std::string word = Normalized(cell);
        const auto named =
            std::ranges::find(kinds.named, word, [](const auto& entry) { return entry.first; });
        // Empty cells and types of the user's own are not counted; if the column holds nothing
        // else, the fallbacks decide.
        if (named == kinds.named.end())
            continue;
        const auto counted =
            std::ranges::find(counts, named->second, [](const auto& entry) { return entry.first; });
        if (counted == counts.end())
            counts.emplace_back(named->second, 1);
        else
            ++counted->second;
    }
    // Stable, so that equal counts keep the order of the rows. Work, Home, Home gives Home before
    // Office, while Mobile, Home gives Portable before Home.
    std::ranges::stable_sort(counts, std::greater{},
                             [](const auto& entry) { return entry.second; });
    std::vector<const char*> names;
    for (const auto& [name, count] : counts)
        names.push_back(name);
    return names;
}

/// 0 when the open file has no kind of the field's name.
int32 CodeOf(const FormatContext* context, const Field& field) {
    // Turns a field into the number that a column stores. The kinds are resolved afresh against
    // the given context, so the same field may have another code in another file.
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
        // Company is part 1, so with an office kind of uid 2 the code is 20000 + 1000 + 2 = 21002.
        if (const uint32 kind = AddressKindNamed(context, field.kind))
            return kAddress + static_cast<int32>(field.part * kAddressPartStep + kind);
        return 0;
    default:
        // Names, notes and web links need no kind: the first name is 1000 + 1 = 1001.
        return field.category + static_cast<int32>(field.part);
    }
}

bool IsNamePart(int32 code, NamePart part) {
    return code == kName + static_cast<int32>(part);
}

} // namespace

// Gives one code for each heading, in the same order, so an index is also the column's place in
// the file. The list is empty when the record does not pass for headings. The rows are looked at
// solely for the types of numbered groups.
std::vector<int32> FieldsNamedBy(const FormatContext& context, const delimited::Fields& labels,
                                 const std::vector<delimited::Fields>& rows) {
    std::vector<int32> codes;
    // Codes already given to a column, whether its heading was plain or numbered.
    std::set<int32> taken;
    // The kind that each numbered group of a category goes to, and the kinds taken so.
    std::map<std::pair<std::string, int>, uint32> groupKinds;
    std::set<std::pair<Category, uint32>> groupsTaken;
    // Chooses a kind for a whole group once and remembers it, so that the street, city and country
    // of "Address 1" end up in the same address. An outcome of 0 is remembered as well.
    const auto kindOfGroup = [&](const Kinds& kinds, const Numbered& numbered) -> uint32 {
        const auto key = std::pair(numbered.group, numbered.number);
        if (const auto found = groupKinds.find(key); found != groupKinds.end())
            return found->second;
        // Searches all headings, so the type column may stand before or after the column being
        // assigned.
        const auto type = std::ranges::find_if(labels, [&](const std::string& label) {
            const std::optional<Numbered> other = NumberedLabel(label);
            return other && other->group == numbered.group && other->number == numbered.number &&
                   other->member == "type";
        });
        std::vector<const char*> names;
        if (type != labels.end())
            names = KindsOfRows(kinds, rows, static_cast<size_t>(type - labels.begin()));
        // The fallbacks follow the kinds that the cells name, and so also serve a group whose
        // named kinds are all taken.
        names.insert(names.end(), kinds.fallback.begin(), kinds.fallback.end());
        const auto kindNamed = [&](const char* name) {
            return kinds.category == kEmail   ? EmailKindNamed(&context, name)
                   : kinds.category == kPhone ? PhoneKindNamed(&context, name)
                                              : AddressKindNamed(&context, name);
        };
        uint32 chosen = 0;
        // If "Phone 1" and "Phone 2" both hold mostly mobile numbers and the second also some home
        // ones, the first takes Portable and the second, finding it taken, takes Home.
        for (const char* name : names) {
            const uint32 kind = kindNamed(name);
            // An address code contains the part, so the codes taken cannot tell whether a kind is
            // in use, and the groups are asked instead. An e-mail or telephone code is the kind
            // itself, so a plain "Home Phone" column further left also blocks Home.
            const bool free =
                kinds.category == kAddress
                    ? !groupsTaken.contains({kinds.category, kind})
                    : kind != 0 && !taken.contains(kinds.category + static_cast<int32>(kind));
            if (kind != 0 && free) {
                chosen = kind;
                break;
            }
        }
        groupKinds[key] = chosen;
        if (chosen != 0)
            groupsTaken.insert({kinds.category, chosen});
        return chosen;
    };
    const auto pairedCode = [&](const Numbered& numbered) -> int32 {
        // The number is not looked at: a second organization gets the same code as the first and
        // is dropped by the duplicate test below. Members other than the name stay unassigned.
        if (numbered.group == "organization") {
            return numbered.member == "name" ? CodeOf(&context, Field{kAddress, "Office", kCompany})
                                             : 0;
        }
        // Headings count from 1 and codes from 0: "Website 1 - Value" gives 5000 and "Website 5 -
        // Value" 5004. Higher numbers have no field.
        if (numbered.group == "website")
            return numbered.member == "value" && numbered.number >= 1 &&
                           numbered.number <= static_cast<int>(kWebSiteCount)
                       ? kWebSite + numbered.number - 1
                       : 0;
        const auto kinds = std::ranges::find(kPairedKinds, numbered.group, &Kinds::group);
        if (kinds == std::end(kPairedKinds))
            return 0;
        if (kinds->category == kAddress) {
            // The part is checked before a kind is chosen, so a member without a field, such as
            // the type, does not claim a kind for its group.
            const auto part = std::ranges::find(kPairedAddressParts, numbered.member,
                                                [](const auto& entry) { return entry.first; });
            if (part == std::end(kPairedAddressParts))
                return 0;
            const uint32 kind = kindOfGroup(*kinds, numbered);
            return kind ? kAddress + static_cast<int32>(part->second * kAddressPartStep + kind) : 0;
        }
        // A type column yields no field of its own; kindOfGroup reads it when it comes to the
        // value.
        if (numbered.member != "value")
            return 0;
        const uint32 kind = kindOfGroup(*kinds, numbered);
        return kind ? kinds->category + static_cast<int32>(kind) : 0;
    };
    for (const std::string& label : labels) {
        int32 code = 0;
        // A heading in numbered form is settled here, even if the result is 0, and is not tried
        // again as a plain label.
        if (const std::optional<Numbered> numbered = NumberedLabel(label)) {
            code = pairedCode(*numbered);
        } else {
            const std::optional<Field> field = FieldNamed(Normalized(label));
            code = field ? CodeOf(&context, *field) : 0;
        }
        // The panel holds one column for each field, and a second number or part of one kind
        // would replace the first.
        if (code != 0 && !taken.insert(code).second)
            code = 0;
        codes.push_back(code);
    }
    // A display name would only muddle the parts of the name that other columns give.
    const bool hasParts = std::ranges::any_of(
        codes, [](int32 code) { return IsNamePart(code, kFirst) || IsNamePart(code, kLast); });
    // Only a first or last name displaces the full name; a prefix or a middle name alone leaves it
    // in place.
    if (hasParts)
        std::ranges::replace_if(
            codes, [](int32 code) { return IsNamePart(code, kFull); }, 0);
    // One known word may occur in a record of plain data, so a single match is not enough to pass
    // as headings. The count comes after the full name was removed: "Name" beside "First Name"
    // leaves one code, and the list is emptied.
    if (std::ranges::count_if(codes, [](int32 code) { return code != 0; }) < 2)
        codes.clear();
    return codes;
}

// Returns false, with the translator still unchanged, when there is no record or its headings are
// not recognized.
bool ProposeColumns(const FormatContext& context, std::string_view text,
                    pimTranslatorDelim& translator) {
    // The separator and the column count are needed to cut the records, so they come from the text
    // before anything is taken from it.
    const char separator = delimited::GuessSeparator(text);
    const int32 columns = delimited::CountFields(text, separator);
    delimited::Fields labels;
    if (!delimited::TakeRecord(text, separator, columns, labels))
        return false;
    for (std::string& label : labels)
        label = delimited::Unquote(label, separator, true);
    // Enough rows to tell the kinds that numbered groups hold, without reading a large file twice.
    constexpr size_t kRowsForKinds = 50;
    std::vector<delimited::Fields> rows;
    // Taking the headings moved the view past them, so the rows start with the second record. The
    // loop ends at the limit or when no record is left.
    for (delimited::Fields row;
         rows.size() < kRowsForKinds && delimited::TakeRecord(text, separator, columns, row);) {
        for (std::string& field : row)
            field = delimited::Unquote(field, separator, true);
        rows.push_back(std::move(row));
    }
    const std::vector<int32> codes = FieldsNamedBy(context, labels, rows);
    // Has to come before the first setter, or a file without headings would lose the columns set
    // so far.
    if (codes.empty())
        return false;

    // The import wording supplies the column names, and a code that the import does not offer is
    // passed over below.
    const std::vector<Choice> choices = Choices(context, Direction::kImport);
    translator.SetDeliminator(separator);
    translator.SetMaxColumns(columns);
    translator.SetFirstRecord(true);
    translator.SetQuotes(true);
    translator.ClearColumns();
    // The index goes on counting over unassigned columns, so each assigned one keeps its true
    // place in the file.
    for (size_t index = 0; index < codes.size(); ++index) {
        const int32 code = codes[index];
        const auto choice = std::ranges::find(choices, code, &Choice::code);
        if (code == 0 || choice == choices.end())
            continue;
        // Undoes the sum made by CodeOf: 27001 becomes category 20000 and uid 7001, the city of
        // kind 1.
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
    // The rows give the order of the default columns and their headings. Each heading is one that
    // FieldNamed leads back to the same field, so a file written with these defaults is recognized
    // by ProposeColumns. A changed heading needs an entry in the label tables to keep that.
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
    // Keeps a field from being added twice, by two rows with the same code or again from the full
    // list of choices.
    std::set<int32> written;
    // The location is 1 for the fields of the table and 0 for all other choices, unlike in
    // ProposeColumns, where it is the index of the column.
    const auto add = [&](int32 location, int32 code, const LibString& label) {
        const int32 category = CategoryOf(code);
        translator.SetColumn(location, category, static_cast<uint32>(code - category), label);
    };
    for (const auto& [field, label] : kExported) {
        // A field whose kind the open file lacks has code 0 and is left out.
        if (const int32 code = CodeOf(translator.Context(), field);
            code != 0 && written.insert(code).second)
            add(1, code, label);
    }
    // Adds what the table did not cover, such as the full name and the file's further kinds, after
    // the defaults and under the export headings of Choices.
    for (const Choice& choice : Choices(*translator.Context(), Direction::kExport)) {
        if (!written.contains(choice.code))
            add(0, choice.code, choice.label);
    }
}

} // namespace contact_field
