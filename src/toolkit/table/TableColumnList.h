#pragma once

#include <string_view>
#include <unordered_map>
#include <vector>

#include "toolkit/table/TableColumn.h"

/// A table's columns in the order of their cells. It owns them, and finds them by index or name
/// in constant time, since that happens for every cell that is filled.
class TableColumnList {
public:
    int32 Size() const { return static_cast<int32>(m_columns.size()); }
    /// These two answer null when there is no such column.
    TableColumn* Get(int32 index) const;
    TableColumn* Find(const char* name) const;
    /// The place of that very object, or -1.
    int32 IndexOf(const TableColumn* column) const;

    void Insert(TableColumn* column);
    /// Hands the column back.
    TableColumn* UnLink(int32 index);

    auto begin() const { return m_columns.begin(); }
    auto end() const { return m_columns.end(); }

    void PrintToStream() const;

private:
    std::vector<std::unique_ptr<TableColumn>> m_columns;
    std::unordered_map<std::string_view, TableColumn*> m_byName;
};
