#pragma once

#include "foundation/text/LibString.h"

class pimName;

/// The three attributes that name a person. They overlap: "cn" is how the entry is shown, which
/// other programs need not build from the other two, so it only fills the parts they leave out.
class LdifName {
public:
    /// False for any other attribute. Its name is in lower case.
    bool Read(std::string_view attribute, const LibString& value);
    bool IsEmpty() const { return m_full.empty() && m_first.empty() && m_last.empty(); }
    /// Sets every part of `name`.
    void Apply(pimName& name) const;

private:
    std::string m_full;
    std::string m_first;
    std::string m_last;
};
