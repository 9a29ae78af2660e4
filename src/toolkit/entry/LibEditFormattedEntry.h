#pragma once

#include "foundation/text/LibString.h"
#include "toolkit/entry/LibEditEntry.h"

/// An entry that writes its value with a printf format.
class LibEditFormattedEntry : public LibEditEntry {
public:
    using LibEditEntry::LibEditEntry;

    /// One conversion that suits the value. Never a format that comes from outside the program.
    void SetFormat(const char* format) { m_format = format; }

protected:
    const char* Format() const { return m_format; }

private:
    LibString m_format;
};
