#pragma once

#include "foundation/text/LibString.h"

class pimContact;

/// The filter tab that decides which contacts a table lists.
class ContactDisplayView {
public:
    static constexpr char kAll[] = "All";

    const LibString& FilterName() const { return m_filterName; }
    /// Rows that are listed already stay.
    void SetFilterName(const char* name) { m_filterName = name; }

    /// Whether a word of the last name begins with the filter name, in any case. A deleted contact
    /// never passes, and under "All" every other one does.
    bool IsAllowed(const pimContact* contact) const;

private:
    LibString m_filterName = kAll;
};
