#pragma once

#include "foundation/text/LibString.h"

#include <string>
#include <vector>

class SharedPrefixData;
class pimName;

/// The three attributes that name a person. They overlap: "cn" is how the entry is shown, which
/// other programs need not build from the other two, so it only fills the parts they leave out.
/// Each may have several values: the first names the person.
class LdifName {
public:
    /// False for any other attribute. Its name is in lower case. The blanks around the value are
    /// not part of the name.
    bool Read(std::string_view attribute, const LibString& value);
    bool IsEmpty() const { return m_full.empty() && m_first.empty() && m_last.empty(); }
    /// Sets every part of `name`. A shown name may begin with one of the prefixes.
    void Apply(const SharedPrefixData& prefixes, pimName& name) const;
    /// What `name`, as `Apply` set it, does not show of the values read, as "Other name: Babs"
    /// lines: a shown name with words that the parts leave out, and every further value.
    std::vector<std::string> Unshown(const pimName& name) const;

private:
    /// How the name is shown, by its words.
    void ApplyShownName(const SharedPrefixData& prefixes, pimName& name) const;

    std::vector<std::string> m_full;
    std::vector<std::string> m_first;
    std::vector<std::string> m_last;
};
