#pragma once

#include "foundation/text/LibString.h"

#include <vector>

class pimLdifFile;

/// The attributes of one entry of an LDIF file, from its "dn" line to the next one.
struct LdifEntry {
    struct Attribute {
        /// In lower case.
        LibString name;
        LibString value;
    };

    /// Empty for the lines before the first "dn" line as well.
    LibString dn;
    /// In the order of the file, without those that have an empty value.
    std::vector<Attribute> attributes;

    /// A list of people, whose members name other entries.
    bool IsList() const;
    /// A change to an entry elsewhere rather than an entry of its own.
    bool IsChange() const;
    /// The names of the entries that a list holds.
    std::vector<LibString> Members() const;
};

/// Every entry of the file, the lines before its first "dn" line among them.
std::vector<LdifEntry> ReadEntries(pimLdifFile& file);

/// The same text for every spelling of one entry's name: case and the blanks around the
/// separators do not matter.
std::string ComparableName(std::string_view dn);
