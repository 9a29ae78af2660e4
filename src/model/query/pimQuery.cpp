/*
 * Runs a query's conditions over a contact or event list and links the records that pass into a
 * result list. `Obtain` does this for one action at a time through the shared `Search`, which
 * tests each record with `Passes`. Conditions of the other action, and those with an empty value,
 * take no part in that pass. `Validate` is separate from searching and leaves its outcome in the
 * error index and message.
 */
#include "model/query/pimQuery.h"

#include "model/events/pimEventList.h"
#include "model/records/Prefetch.h"
#include "model/records/pimContactList.h"

#include <cstdio>

namespace {

template <typename Record>
bool Passes(const pimQuery& query, pimQueryItem::QueryAction action, const Record& record) {
    // One test serves both passes: an include condition rejects the record when it does not match,
    // an exclude condition when it does. The first rejection settles it.
    const bool mustMatch = action == pimQueryItem::kInclude;
    for (const pimQueryItem* condition : query) {
        if (condition->Action() == action && !condition->Value().IsEmpty() &&
            condition->IsMatch(record, query.IsCaseInsensitive()) != mustMatch)
            return false;
    }
    return true;
}

bool HasConditions(const pimQuery& query, pimQueryItem::QueryAction action) {
    for (const pimQueryItem* condition : query) {
        if (condition->Action() == action && !condition->Value().IsEmpty())
            return true;
    }
    return false;
}

template <typename List>
int32 Search(const pimQuery& query, const List& source, pimQueryItem::QueryAction action,
             List& result) {
    // A pass without conditions reads nothing of the records, and so asks for none of them early.
    if (!HasConditions(query, action)) {
        for (typename List::Record* record : source)
            result.Insert(record);
        return result.Size();
    }
    prefetch::ForEach(source, prefetch::Reach::Entries, [&](typename List::Record* record) {
        if (Passes(query, action, *record))
            result.Insert(record);
    });
    return result.Size();
}

} // namespace

bool pimQuery::Validate() {
    m_errorMessage.Clear();
    // Counts the valid conditions passed so far, so on failure it is the index of the bad one: if
    // the second of three is invalid, it stays at 1. Only a full pass sets it to -1.
    m_errorIndex = 0;
    for (const pimQueryItem* condition : *this) {
        if (!condition->Validate(m_errorMessage))
            return false;
        ++m_errorIndex;
    }
    m_errorIndex = -1;
    return true;
}

int32 pimQuery::Obtain(const pimContactList& source, pimQueryItem::QueryAction action,
                       pimContactList& result) const {
    return Search(*this, source, action, result);
}

int32 pimQuery::Obtain(const pimEventList& source, pimQueryItem::QueryAction action,
                       pimEventList& result) const {
    return Search(*this, source, action, result);
}

bool pimQuery::operator==(const pimContact& contact) const {
    // Here the action is not looked at and conditions without a value are asked too, unlike in
    // `Obtain`. A query with no conditions equals no contact.
    for (const pimQueryItem* condition : *this) {
        if (condition->IsMatch(contact, false))
            return true;
    }
    return false;
}

void pimQuery::PrintToStream() const {
    std::fprintf(stderr, "pimQuery: case insensitive %d\n", m_caseInsensitive);
    for (const pimQueryItem* condition : *this)
        condition->PrintToStream();
}
