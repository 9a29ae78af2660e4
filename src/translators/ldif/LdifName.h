#pragma once

#include "foundation/text/LibString.h"

class pimName;

/// Reads the three attributes that name a person. They overlap: "cn" holds the other two.
class LdifName {
public:
    /// False for any other attribute. Its name is in lower case.
    bool Read(std::string_view attribute, const LibString& value, pimName& name);

private:
    void DivideFullName(pimName& name) const;

    std::string m_full;
    std::string m_first;
    std::string m_last;
};
