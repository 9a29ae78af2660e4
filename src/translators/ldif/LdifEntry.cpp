#include "translators/ldif/LdifEntry.h"

#include "foundation/text/Ascii.h"
#include "translators/ldif/pimLdifFile.h"

#include <algorithm>
#include <span>

namespace {

constexpr std::string_view kListClasses[] = {"groupofnames", "groupofuniquenames"};
constexpr std::string_view kMemberAttributes[] = {"member", "uniquemember"};

// The classes of a directory's own structure and of its policies. An entry of one of them holds no
// person, even where it has a name and a number: a policy is often a person in name only.
constexpr std::string_view kNoPersonClasses[] = {
    "organizationalunit", "organization", "domain", "dcobject",  "dnsdomain",  "country",
    "locality",           "referral",     "alias",  "pwdpolicy", "posixgroup",
};

bool HasClass(const std::vector<LdifEntry::Attribute>& attributes,
              std::span<const std::string_view> classes) {
    return std::ranges::any_of(attributes, [&](const LdifEntry::Attribute& attribute) {
        return attribute.name == "objectclass" &&
               std::ranges::any_of(classes, [&](std::string_view objectClass) {
                   return ascii::EqualIgnoringCase(ascii::Trim(attribute.value.View()),
                                                   objectClass);
               });
    });
}

/// Lines about the file rather than an entry: its version, and how the search that wrote it ended.
constexpr std::string_view kFileLines[] = {"version", "search", "result"};

} // namespace

bool LdifEntry::IsItem() const {
    return !dn.IsEmpty() || std::ranges::any_of(attributes, [](const Attribute& attribute) {
        return std::ranges::find(kFileLines, attribute.name.View()) == std::end(kFileLines);
    });
}

bool LdifEntry::IsList() const {
    return HasClass(attributes, kListClasses);
}

bool LdifEntry::IsNoPerson() const {
    return HasClass(attributes, kNoPersonClasses);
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
    // Whether the last entry has a line yet, and whether a blank line has ended it.
    bool isOpen = false;
    bool isEnded = false;
    for (LibString name, value; file.GetNextField(name, value);) {
        if (name.IsEmpty() && value.IsEmpty()) {
            isEnded = isOpen;
            continue;
        }
        if (name.View().starts_with('#'))
            continue;
        // "cn;lang-de" is a name in one language, read as a further value of "cn".
        if (const size_t options = name.View().find(';'); options != std::string_view::npos)
            name.SetTo(name.View().substr(0, options));
        name.ToLowerCase();
        if (isOpen && (isEnded || name == "dn"))
            entries.emplace_back();
        isOpen = true;
        isEnded = false;
        if (name == "dn")
            entries.back().dn = value;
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
