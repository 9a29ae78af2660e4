/*
 * Describes the contact table's text columns in two constant tables and builds column objects from
 * them. One table holds the parts of a name, the other the fields that repeat for each kind of
 * address, e-mail or telephone number. Both `MakeColumn` overloads end in `MakeTextColumn`, which
 * turns a `Style` into a plain or a choice column. `MakeKey` joins a repeated field and a kind
 * into a column key and `ParseKey` splits it again, so the two must agree on its form.
 */
#include "contacts/ContactColumns.h"

#include "codes/Codes.h"
#include "model/context/FormatContext.h"
#include "model/records/pimAddress.h"
#include "model/records/pimAddressLocation.h"
#include "model/records/pimName.h"
#include "model/settings/lists/ListSettings.h"
#include "toolkit/table/TableListColumn.h"
#include "toolkit/table/TablePromptBoolColumn.h"

namespace contact_columns {
namespace {

constexpr uint32 kTextFlags = TABLE_COLUMN_SORTABLE | TABLE_COLUMN_TRUNCATED_LABEL;
constexpr uint32 kFlagFlags = TABLE_COLUMN_SORTABLE | TABLE_COLUMN_FIXED_WIDTH;
constexpr FormattedCase kWords = kCaseCapitalizeWords;

// These lambdas capture nothing, which lets them convert to the plain function pointer in `Style`.
// Each returns the address of a list inside the context, not a copy.
constexpr auto kPrefixes = [](const FormatContext& context) { return &context.prefixes.Strings(); };
constexpr auto kSuffixes = [](const FormatContext& context) { return &context.suffixes.Strings(); };
constexpr auto kCompanies = [](const FormatContext& context) {
    return &context.companies.Strings();
};
constexpr auto kCities = [](const FormatContext& context) { return &context.cities.Strings(); };
constexpr auto kStates = [](const FormatContext& context) { return &context.states.Strings(); };
constexpr auto kCountries = [](const FormatContext& context) {
    return &context.countries.Strings();
};

// The order counts, since the name columns have fixed indexes: `kFirstOfName` is 2, so the prefix
// is column 2 and the suffix column 6, right before `kAccess` at 7.
constexpr NameField kNameFields[] = {
    {{"prefix", "Prefix", 50, 50, kCaseAsTyped, kPrefixes}, &pimName::Prefix, &pimName::SetPrefix},
    {{"first", "First", 110, 50, kWords}, &pimName::First, &pimName::SetFirst},
    {{"middle", "Middle", 90, 50, kWords}, &pimName::Middle, &pimName::SetMiddle},
    {{"last", "Last", 110, 50, kWords}, &pimName::Last, &pimName::SetLast},
    {{"suffix", "Suffix", 50, 50, kCaseAsTyped, kSuffixes}, &pimName::Suffix, &pimName::SetSuffix},
};
// Adding or dropping a name field without adapting `kAccess` stops the build here.
static_assert(kFirstOfName + std::size(kNameFields) == kAccess);

// clang-format off
constexpr KindField kKindFields[] = {
    {NOTIFY_EMAIL_ACCOUNTS, {"email_loc", "E-mail", 130, 90}},
    {NOTIFY_ADDRESS, {"company", "Company", 110, 90, kCaseAsTyped, kCompanies},
     &pimAddress::Company, &pimAddress::SetCompany, &pimAddressLocation::ShowCompany},
    {NOTIFY_ADDRESS, {"address1", "Street 1", 130, 90, kWords},
     &pimAddress::Street1, &pimAddress::SetStreet1},
    {NOTIFY_ADDRESS, {"address2", "Street 2", 130, 90, kWords},
     &pimAddress::Street2, &pimAddress::SetStreet2, &pimAddressLocation::Show2ndAddress},
    {NOTIFY_ADDRESS, {"city", "City", 100, 80, kWords, kCities},
     &pimAddress::City, &pimAddress::SetCity},
    {NOTIFY_ADDRESS, {"state", "State", 90, 70, kWords, kStates},
     &pimAddress::State, &pimAddress::SetState},
    {NOTIFY_ADDRESS, {"country", "Country", 110, 90, kWords, kCountries},
     &pimAddress::Country, &pimAddress::SetCountry},
    {NOTIFY_ADDRESS, {"zip", "Postal Code", 90, 70},
     &pimAddress::PostalCode, &pimAddress::SetPostalCode},
    {NOTIFY_PHONE_LOCALE, {"phone_loc", "Phone", 95, 85}},
};
// clang-format on

std::unique_ptr<TableColumn> MakeTextColumn(const FormatContext& context, const Style& style,
                                            const char* key, const char* label) {
    std::unique_ptr<TableColumn> column;
    if (style.choices) {
        column = std::make_unique<TableListColumn>(key, label, style.width, kTextFlags,
                                                   style.minimumWidth, style.choices(context));
    } else {
        column =
            std::make_unique<TableColumn>(key, label, style.width, kTextFlags, style.minimumWidth);
    }
    column->SetCase(style.letterCase);
    return column;
}

} // namespace

std::span<const NameField> NameFields() {
    return kNameFields;
}

// The span views a constant array, so a pointer to an entry, like the one in `Key`, stays valid.
std::span<const KindField> KindFields() {
    return kKindFields;
}

LibString MakeKey(const KindField& field, const LibString& kind) {
    return LibString().Formatted("%s/%s", field.style.key, kind.String());
}

// Splits at the first slash. No field key contains one, so `city/Home/Old` gives the city field
// and the kind `Home/Old`. A key without a slash, such as `first`, or with an unlisted field gives
// nothing, while `city/` gives an empty kind.
std::optional<Key> ParseKey(std::string_view key) {
    const size_t slash = key.find('/');
    for (const KindField& field : kKindFields) {
        // Without the test for `npos`, `substr` would take the whole key, and a bare `city` would
        // pass as a generated one.
        if (slash != std::string_view::npos && key.substr(0, slash) == field.style.key)
            return Key{&field, key.substr(slash + 1)};
    }
    return std::nullopt;
}

std::unique_ptr<TableColumn> MakeColumn(const FormatContext& context, const NameField& field) {
    return MakeTextColumn(context, field.style, field.style.key, field.style.label);
}

// The kind ends the key but begins the label: `Home` with the city field gives the key `city/Home`
// and the label `Home City`.
std::unique_ptr<TableColumn> MakeColumn(const FormatContext& context, const KindField& field,
                                        const LibString& kind) {
    return MakeTextColumn(context, field.style, MakeKey(field, kind),
                          LibString().Formatted("%s %s", kind.String(), field.style.label));
}

std::unique_ptr<TableColumn> MakeFlagColumn(const char* key, const char* label, const char* image) {
    auto column =
        std::make_unique<TablePromptBoolColumn>(key, label, 30, kFlagFlags, 20, TABLE_MARK_CROSS);
    column->SetBitmap(image);
    return column;
}

// The caller supplies the choices here, not a `FormatContext`.
std::unique_ptr<TableColumn> MakeAccessColumn(LibStringList* choices) {
    return std::make_unique<TableListColumn>("access", "Access", 80, kTextFlags, 70, choices, true);
}

} // namespace contact_columns
