#include "toolkit/table/TableCells.h"

TableCell* TableCells::Get(int32 index) {
    return index >= 0 && index < Size() ? &Reach(index) : nullptr;
}

const TableCell& TableCells::CellAt(int32 index) const {
    static const TableCell kEmpty;
    const TableCell* cell = StoredCell(index);
    return cell ? *cell : kEmpty;
}

TableCell* TableCells::Resize(int32 index) {
    return index < Size() ? nullptr : &Reach(index);
}

void TableCells::Remove(int32 index) {
    if (index >= 0 && index < Size())
        m_cells.erase(m_cells.begin() + index);
}

void TableCells::SetString(int32 index, const char* text) {
    if ((text && *text) || StoredCell(index))
        Reach(index).SetString(text);
    else
        GrowTo(index + 1);
}

void TableCells::SetFloat(int32 index, float value, const char* format) {
    Reach(index).SetFloat(value, format);
}

void TableCells::SetDate(int32 index, const LibDate& date, const LibLocaleDate& format) {
    Reach(index).SetDate(date, format);
}

void TableCells::EmptyCell(int32 index) {
    if (TableCell* cell = StoredCell(index))
        cell->MakeEmpty();
}

TableCell* TableCells::StoredCell(int32 index) const {
    return index >= 0 && index < Size() ? m_cells[index].get() : nullptr;
}

void TableCells::GrowTo(int32 count) {
    if (count <= Size())
        return;
    // Left to itself the vector would double, in every row of the table.
    m_cells.reserve(count);
    m_cells.resize(count);
}

TableCell& TableCells::Reach(int32 index) {
    GrowTo(index + 1);
    if (!m_cells[index])
        m_cells[index] = std::make_unique<TableCell>();
    return *m_cells[index];
}
