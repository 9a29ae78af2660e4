#pragma once

#include "model/query/pimQuery.h"

/// The records that one pass of a query lets through. They stay the source's, so hold the store
/// lock for as long as this lives.
template <typename List>
class QueryResult {
public:
    QueryResult(const pimQuery& query, const List& source, pimQueryItem::QueryAction action) {
        query.Obtain(source, action, m_records);
    }
    QueryResult(const QueryResult&) = delete;
    ~QueryResult() { m_records.UnLinkAll(); }

    const List& Records() const { return m_records; }

private:
    List m_records;
};
