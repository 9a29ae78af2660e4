/*
 * Keeps a table's columns in a vector that owns them, beside a map from name to column for quick
 * lookup. Insert and UnLink change both together, so the map never points to a column that has
 * left.
 */
#include "toolkit/table/TableColumnList.h"

TableColumn* TableColumnList::Get(int32 index) const {
    return index >= 0 && index < Size() ? m_columns[index].get() : nullptr;
}

TableColumn* TableColumnList::Find(const char* name) const {
    const auto found = name ? m_byName.find(name) : m_byName.end();
    return found == m_byName.end() ? nullptr : found->second;
}

// Compares addresses, so columns with equal names are told apart.
int32 TableColumnList::IndexOf(const TableColumn* column) const {
    for (int32 index = 0; index < Size(); ++index) {
        if (Get(index) == column)
            return index;
    }
    return -1;
}

void TableColumnList::Insert(TableColumn* column) {
    m_columns.emplace_back(column);
    // The key is a view of the name, not a copy, so the name must stay unchanged while the column
    // is listed. With duplicates the first one inserted keeps the entry.
    m_byName.emplace(column->Name(), column);
}

// The index must be valid, as it is not checked here. Later columns move down by one, and the
// caller becomes the owner.
TableColumn* TableColumnList::UnLink(int32 index) {
    TableColumn* column = m_columns[index].release();
    m_columns.erase(m_columns.begin() + index);
    // Another column may have the same name.
    m_byName.clear();
    for (const auto& other : m_columns)
        m_byName.emplace(other->Name(), other.get());
    return column;
}

void TableColumnList::PrintToStream() const {
    for (const auto& column : m_columns)
        column->PrintToStream();
}
