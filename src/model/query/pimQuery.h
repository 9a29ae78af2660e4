#pragma once

#include "foundation/LinkList.h"
#include "model/query/pimQueryItem.h"

class BLooper;
class pimContactList;
class pimEventList;

/// The conditions of a search, which is run as an include pass and then an exclude pass.
class pimQuery : public LinkList<pimQueryItem> {
public:
    bool IsCaseInsensitive() const { return m_caseInsensitive; }
    void SetCaseInsensitive(bool insensitive) { m_caseInsensitive = insensitive; }
    /// Only stored.
    BLooper* UpdateHandler() const { return m_updateHandler; }
    void SetUpdateHandler(BLooper* looper) { m_updateHandler = looper; }

    /// Stops at the first invalid condition, which the two accessors then describe.
    bool Validate();
    int32 ErrorIndex() const { return m_errorIndex; }
    const LibString& ErrorMessage() const { return m_errorMessage; }

    /// Appends the records that match every include condition, or no exclude condition, and returns
    /// the size of the result. Conditions without a value do not count; deleted records do. The
    /// records stay the source's: call `UnLinkAll` on the result before it goes.
    int32 Obtain(const pimContactList& source, pimQueryItem::QueryAction action,
                 pimContactList& result) const;
    int32 Obtain(const pimEventList& source, pimQueryItem::QueryAction action,
                 pimEventList& result) const;

    /// Whether any condition matches, with regard to case.
    bool operator==(const pimContact& contact) const;

    void PrintToStream() const;

private:
    bool m_caseInsensitive = false;
    int32 m_errorIndex = 0;
    LibString m_errorMessage;
    BLooper* m_updateHandler = nullptr;
};
