#include "translators/ldif/LdifEntry.h"

#include "foundation/text/Ascii.h"
#include "translators/ldif/pimLdifFile.h"

#include <algorithm>

namespace {

constexpr std::string_view kListClasses[] = {"groupofnames", "groupofuniquenames"};
constexpr std::string_view kMemberAttributes[] = {"member", "uniquemember"};

} // namespace

bool LdifEntry::IsList() const {
    return std::ranges::any_of(attributes, [](const Attribute& attribute) {
        return attribute.name == "objectclass" &&
               std::ranges::any_of(kListClasses, [&](std::string_view listClass) {
                   return ascii::EqualIgnoringCase(attribute.value.View(), listClass);
               });
    });
}

bool LdifEntry::IsChange() const {
    return std::ranges::any_of(attributes, [](const Attribute& attribute) {
        return attribute.name == "changetype" &&
               !ascii::EqualIgnoringCase(attribute.value.View(), "add");
    });
}

std::vector<LibString> LdifEntry::Members() const {
    std::vector<LibString> members;
    for (const auto& [name, value] : attributes) {
        if (std::ranges::find(kMemberAttributes, name.View()) != std::end(kMemberAttributes))
            members.push_back(value);
    }
    return members;
}

std::vector<LdifEntry> ReadEntries(pimLdifFile& file) {
    std::vector<LdifEntry> entries(1);
    for (LibString name, value; file.GetNextField(name, value);) {
        name.ToLowerCase();
        if (name == "dn")
            entries.push_back({value, {}});
        else if (!value.IsEmpty())
            entries.back().attributes.push_back({name, value});
    }
    return entries;
}

std::string ComparableName(std::string_view dn) {
    std::string text;
    for (size_t at = 0; at < dn.size(); ++at) {
        const char byte = dn[at];
        const bool escaped = at > 0 && dn[at - 1] == '\\';
        if ((byte == ',' || byte == '=' || byte == '+') && !escaped) {
            while (!text.empty() && text.back() == ' ')
                text.pop_back();
            text += byte;
            const size_t next = dn.find_first_not_of(' ', at + 1);
            if (next == dn.npos)
                break;
            at = next - 1;
        } else {
            text += ascii::ToLower(byte);
        }
    }
    return std::string(ascii::Trim(text));
}
