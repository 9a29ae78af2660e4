/*
 * Turns the fields of an LDIF file into entries, tells what sort of entry each one is, and applies
 * change records to the entries before them. ReadEntries() comes first: it lower-cases attribute
 * names and cuts off their options, and the other functions compare names on that footing.
 * ApplyChanges() then merges each modify record into the earlier entry of the same name, using
 * ComparableName() to see past differences in case and spacing.
 */
#include "translators/ldif/LdifEntry.h"

#include "foundation/text/Ascii.h"
#include "translators/ldif/pimLdifFile.h"

#include <algorithm>
#include <span>

namespace {

constexpr std::string_view kListClasses[] = {"groupofnames", "groupofuniquenames"};
// Compared exactly with names that ReadEntries() has lower-cased, so these have to be in lower
// case.
constexpr std::string_view kMemberAttributes[] = {"member", "uniquemember"};

// The classes of a directory's own structure and of its policies. An entry of one of them holds no
// person, even where it has a name and a number: a policy is often a person in name only.
constexpr std::string_view kNoPersonClasses[] = {
    "organizationalunit", "organization", "domain", "dcobject",  "dnsdomain",  "country",
    "locality",           "referral",     "alias",  "pwdpolicy", "posixgroup",
};

bool HasClass(const std::vector<LdifEntry::Attribute>& attributes,
              std::span<const std::string_view> classes) {
    // An entry usually has several objectclass lines, and one match among them is enough.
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
    // An entry with a name always counts. Without one it needs an attribute other than the file
    // lines, so a block that holds just "version: 1" is no item.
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
    // An entry without a changetype is plain content and, like one with "changetype: add", is not
    // a change.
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
    // Starting with one entry keeps back() valid. A file without any fields therefore gives one
    // empty entry, which IsItem() rejects.
    std::vector<LdifEntry> entries(1);
    // Whether the last entry has a line yet, and whether a blank line has ended it.
    bool isOpen = false;
    bool isEnded = false;
    for (LibString name, value; file.GetNextField(name, value);) {
        if (name.IsEmpty() && value.IsEmpty()) {
            // Blank lines before the first field end nothing, and several in a row end an entry
            // only once. The next entry is not made until a field arrives, so blank lines at the
            // end of the file add none.
            isEnded = isOpen;
            continue;
        }
        if (name.View().starts_with('#'))
            continue;
        // "cn;lang-de" is a name in one language, read as a further value of "cn".
        if (const size_t options = name.View().find(';'); options != std::string_view::npos)
            name.SetTo(name.View().substr(0, options));
        // Has to come before the comparison with "dn" below, or "DN: ..." would not start an
        // entry.
        name.ToLowerCase();
        // A "dn" starts a new entry even without a blank line before it. In "version: 1" followed
        // directly by "dn: cn=Ann", the version gets an entry of its own.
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

namespace {

/// "title;lang-da" as it names an attribute: "title".
std::string AttributeName(std::string_view text) {
    // Without a ';' find() returns npos and substr() takes the whole text. The result has the form
    // ReadEntries() gives to names, so the two can be compared.
    std::string name(ascii::Trim(text.substr(0, text.find(';'))));
    std::ranges::transform(name, name.begin(), ascii::ToLower);
    return name;
}

bool IsModify(const LdifEntry& entry) {
    return std::ranges::any_of(entry.attributes, [](const LdifEntry::Attribute& attribute) {
        return attribute.name == "changetype" &&
               ascii::EqualIgnoringCase(ascii::Trim(attribute.value.View()), "modify");
    });
}

/// One block of a change record: "replace: mobile", its values, and the "-" that ends it.
struct Change {
    std::string operation;
    std::string name;
    std::vector<LibString> values;
};

// Attributes outside a block, such as changetype, are skipped, as are those within a block whose
// name is not the one it announced. The fields replace = "Mobile", mobile = "123" and "-" give one
// change: replace, "mobile", {"123"}.
std::vector<Change> ChangesOf(const LdifEntry& record) {
    constexpr std::string_view kOperations[] = {"add", "replace", "delete"};
    std::vector<Change> changes;
    bool isOpen = false;
    for (const auto& [attribute, value] : record.attributes) {
        if (attribute == "-") {
            isOpen = false;
        } else if (!isOpen &&
                   std::ranges::find(kOperations, attribute.View()) != std::end(kOperations)) {
            changes.push_back({attribute.String(), AttributeName(value.View()), {}});
            // While a block is open, an attribute called "add", "replace" or "delete" does not
            // start another one.
            isOpen = true;
        } else if (isOpen && attribute.View() == changes.back().name) {
            changes.back().values.push_back(value);
        }
    }
    return changes;
}

// Applies the blocks in their order, so a later one sees what an earlier one left. If the entry
// holds mobile 1 and 2, deleting value 1 leaves 2, and replacing with 3 leaves only 3.
void Modify(const LdifEntry& record, LdifEntry& entry) {
    for (const auto& [operation, name, values] : ChangesOf(record)) {
        const auto isRemoved = [&](const LdifEntry::Attribute& held) {
            if (held.name.View() != name)
                return false;
            // A deletion that lists no values takes them all, as a replacement does.
            return operation == "replace" || values.empty() ||
                   std::ranges::any_of(values, [&](const LibString& value) {
                       return ascii::Trim(value.View()) == ascii::Trim(held.value.View());
                   });
        };
        // Removal comes before adding; the other way round, a replacement would remove its own new
        // values. A replacement without values just removes the attribute.
        if (operation != "add")
            std::erase_if(entry.attributes, isRemoved);
        if (operation != "delete") {
            for (const LibString& value : values)
                entry.attributes.push_back({LibString(name), value});
        }
    }
}

} // namespace

// Works in file order, so several changes to one entry build on each other. A record changes only
// entries that stand before it, and one that finds no such entry stays in the list as it is.
void ApplyChanges(std::vector<LdifEntry>& entries) {
    for (auto record = entries.begin(); record != entries.end(); ++record) {
        if (record->dn.IsEmpty() || !IsModify(*record))
            continue;
        const std::string name = ComparableName(record->dn.View());
        const auto added = std::find_if(entries.begin(), record, [&](const LdifEntry& entry) {
            return !entry.IsChange() && ComparableName(entry.dn.View()) == name;
        });
        if (added == record)
            continue;
        // The record is then emptied instead of erased, which keeps the iterators of the loop
        // valid. An empty entry is no item to IsItem().
        Modify(*record, *added);
        *record = LdifEntry();
    }
}

// Brings a name to a form that can be compared as text: "CN = Ann , DC=X" becomes "cn=ann,dc=x".
// Spaces inside a value stay.
std::string ComparableName(std::string_view dn) {
    std::string text;
    for (size_t at = 0; at < dn.size(); ++at) {
        const char byte = dn[at];
        // An escaped separator belongs to the value, so "Doe\, Ann" keeps its comma and the space
        // after it.
        const bool escaped = at > 0 && dn[at - 1] == '\\';
        if ((byte == ',' || byte == '=' || byte == '+') && !escaped) {
            // Drops the spaces before the separator, which have already been copied; those after
            // it are skipped below.
            while (!text.empty() && text.back() == ' ')
                text.pop_back();
            text += byte;
            const size_t next = dn.find_first_not_of(' ', at + 1);
            if (next == dn.npos)
                break;
            // One short of the next character, because the loop's own increment takes the last
            // step.
            at = next - 1;
        } else {
            text += ascii::ToLower(byte);
        }
    }
    return std::string(ascii::Trim(text));
}
