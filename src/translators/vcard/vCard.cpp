#include "translators/vcard/vCard.h"

#include "translators/vcard/ContentLine.h"

#include <span>

namespace {

constexpr const char* kNameParts[] = {"last", "first", "other", "prefix", "suffix"};
constexpr const char* kOrganizationParts[] = {"name", "unit"};
constexpr const char* kAddressParts[] = {"po",     "ext",    "street", "locality",
                                         "region", "postal", "country"};

constexpr struct {
    std::string_view property;
    std::span<const char* const> parts;
} kStructures[] = {{"n", kNameParts}, {"org", kOrganizationParts}, {"adr", kAddressParts}};

} // namespace

void vCard::ParseValue(vMeta& property, const ContentLine& line) {
    for (const auto& [name, partNames] : kStructures) {
        if (name != line.name)
            continue;
        auto partName = partNames.begin();
        for (const std::string& part : line.Parts(partNames.size()))
            property.Add(*partName++, part);
    }
}

vObject* vCard::NewBlock(std::string_view name) const {
    return name == "vcard" ? new vCard : vObject::NewBlock(name);
}
