/*
 * Splits the values of the structured properties into named parts, which the import later asks for
 * by name, and makes a "vcard" block within a card a vCard too, so that its values are split
 * alike.
 */
#include "translators/vcard/vCard.h"

#include "translators/vcard/ContentLine.h"

#include <algorithm>
#include <span>

namespace {

// The order is that of the parts in the line; the names are those that ReadName looks up.
constexpr const char* kNameParts[] = {"last", "first", "other", "prefix", "suffix"};
constexpr const char* kOrganizationParts[] = {"name", "unit"};
constexpr const char* kAddressParts[] = {"po",     "ext",    "street", "locality",
                                         "region", "postal", "country"};

constexpr struct {
    std::string_view property;
    std::span<const char* const> parts;
} kStructures[] = {{"n", kNameParts}, {"org", kOrganizationParts}, {"adr", kAddressParts}};

} // namespace

// An organization has as many units as it names, each a part "unit".
void vCard::ParseValue(vMeta& property, const ContentLine& line) {
    constexpr size_t kMostUnits = 64;
    for (const auto& [name, partNames] : kStructures) {
        if (name != line.name)
            continue;
        const size_t limit = name == "org" ? kMostUnits : partNames.size();
        size_t index = 0;
        for (const std::string& part : line.Parts(limit)) {
            // Parts beyond the last name share it: "Acme;Research;Lab 3" gives "name", "unit",
            // "unit", as index 2 is held at 1.
            property.Add(partNames[std::min(index, partNames.size() - 1)], part);
            ++index;
        }
    }
}

vObject* vCard::NewBlock(std::string_view name) const {
    return name == "vcard" ? new vCard : vObject::NewBlock(name);
}
