#pragma once

#include "foundation/text/LibString.h"

class pimContact;

/// The filter tab that decides which contacts a table lists.
class ContactDisplayView {
public:
    static constexpr char kAll[] = "All";

    const LibString& FilterName() const { return m_filterName; }
    /// Rows that are listed already stay.
    void SetFilterName(const char* name) {
        m_filterName = name;
        m_showsAll = m_filterName.View() == kAll;
    }
    /// Whether every contact that is not deleted passes.
    bool ShowsAll() const { return m_showsAll; }

    /// Whether a word of the last name begins with the filter name, in any case. A deleted contact
    /// never passes, and under "All" every other one does.
    bool IsAllowed(const pimContact* contact) const;

private:
    LibString m_filterName = kAll;
    /// Asked of each contact of a long list, so not compared each time.
    bool m_showsAll = true;
};
