#pragma once

#include "foundation/text/LibString.h"

#include <vector>

class pimLdifFile;

/// The attributes of one entry of an LDIF file. An entry ends at a blank line or at the next "dn"
/// line, so that the entries of a file without "dn" lines are told apart as well.
struct LdifEntry {
    struct Attribute {
        /// In lower case, without its options: "cn;lang-de" is "cn".
        LibString name;
        LibString value;
    };

    /// Empty where the entry has no "dn" line.
    LibString dn;
    /// In the order of the file, without those that have an empty value.
    std::vector<Attribute> attributes;

    /// Whether it stands for anything: the version line, and the result that a search writes after
    /// its entries, do not.
    bool IsItem() const;
    /// A list of people, whose members name other entries.
    bool IsList() const;
    /// A change to an entry elsewhere rather than an entry of its own.
    bool IsChange() const;
    /// A directory's own entry, such as a unit, a domain or a policy, which is no person.
    bool IsNoPerson() const;
    /// The names of the entries that a list holds.
    std::vector<LibString> Members() const;
};

/// Every entry of the file, the lines before its first "dn" line among them.
std::vector<LdifEntry> ReadEntries(pimLdifFile& file);

/// Makes the changes that a file of change records makes to the entries that it adds before them
/// ("add:", "replace:" and "delete:" blocks), so that those entries hold what the file ends with.
/// A change that found its entry is emptied, and so stands for nothing; the others are left.
void ApplyChanges(std::vector<LdifEntry>& entries);

/// The same text for every spelling of one entry's name: case and the blanks around the
/// separators do not matter.
std::string ComparableName(std::string_view dn);
