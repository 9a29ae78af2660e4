/*
 * Numbers the contact fields of delimited text and lists them for the panels. A code is a category
 * plus a uid, put together by Code and taken apart by CategoryOf, and Choices builds one entry for
 * each field from fixed parts and the context's kinds. The direction changes wording and order,
 * but not the codes.
 */
#include "translators/text/ContactFields.h"

#include "model/context/FormatContext.h"
#include "model/settings/kinds/SharedAddressLocationData.h"
#include "model/settings/kinds/SharedEmailAccountData.h"
#include "model/settings/kinds/SharedPhoneLocaleData.h"
#include "model/store/ContactData.h"

namespace contact_field {
namespace {

// The first two rows must stay at the positions numbered kLast and kFirst, because Choices uses
// these as indexes when it swaps them.
constexpr struct {
    NamePart part;
    const char* name;
    const char* label;
} kNameParts[] = {
    {kLast, "Last Name", "Last"},       {kFirst, "First Name", "First"},
    {kMiddle, "Middle Name", "Middle"}, {kPrefix, "Prefix Name", "Prefix"},
    {kSuffix, "Suffix Name", "Suffix"}, {kFull, "Full Name", "Full"},
};

constexpr struct {
    AddressPart part;
    const char* name;
} kAddressParts[] = {
    {kCompany, "Company"}, {kStreet1, "Street 1"}, {kStreet2, "Street 2"},  {kCity, "City"},
    {kState, "State"},     {kCountry, "Country"},  {kPostalCode, "Postal"},
};

// A uid has to stay below 1000: an e-mail kind of 1000 would give 3000, the first telephone code.
int32 Code(Category category, uint32 uid) {
    return category + static_cast<int32>(uid);
}

LibString Words(const char* first, const char* second) {
    return LibString().Formatted("%s %s", first, second);
}

} // namespace

int32 CategoryOf(int32 code) {
    // Addresses span many thousands, so they are tested before the rounding: 24002 is the first
    // street line of kind 2, and its category is 20000. A telephone code of 3004 loses its
    // remainder of 4 and gives 3000.
    if (code >= kAddress)
        return kAddress;
    return code >= kKeyWords ? kKeyWords : code - code % kName;
}

std::vector<Choice> Choices(const FormatContext& context, Direction direction) {
    const ContactData lock;
    const bool exporting = direction == Direction::kExport;
    std::vector<Choice> choices;

    for (const auto& [part, name, label] : kNameParts)
        choices.push_back({Code(kName, part), name, label});
    // An export offers the first name before the last.
    if (exporting)
        std::swap(choices[kLast], choices[kFirst]);

    for (const pimEmailAccount* kind : context.emailKinds.Kinds()) {
        choices.push_back({Code(kEmail, kind->Uid()), exporting ? Words("E-mail", kind->Name())
                                                                : Words(kind->Name(), "E-mail")});
    }
    for (const pimAddressLocation* kind : context.addressKinds.Kinds()) {
        for (const auto& [part, name] : kAddressParts) {
            // Part and kind share one uid: the city, part 7, of kind 1 is 20000 + 7000 + 1 =
            // 27001.
            choices.push_back(
                {Code(kAddress, part * kAddressPartStep + kind->Uid()), Words(kind->Name(), name)});
        }
    }
    for (const pimPhoneLocale* kind : context.phoneKinds.Kinds())
        choices.push_back({Code(kPhone, kind->Uid()), Words(kind->Name(), "Phone")});
    for (uint32 index = 0; index < kWebSiteCount; ++index)
        choices.push_back({Code(kWebSite, index), LibString().Formatted("Web Site %u", index + 1)});

    choices.push_back({kNote, "Note"});
    choices.push_back({kGroups, exporting ? "Groups" : "Group"});
    choices.push_back({kKeyWords, "Keyword"});
    return choices;
}

} // namespace contact_field
