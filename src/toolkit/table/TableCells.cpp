/*
 * Keeps a row's values in two places: the packed store while that accepts them, and a `TableCell`
 * object once something needs the object itself. The public methods first settle what the row
 * owes, then look in the packed store or in the vector of objects. Dates, numbers and `Get` go
 * through `Reach`, which grows the row and unpacks the cell, while texts and bools try the packed
 * store first.
 */
#include "toolkit/table/TableCells.h"

#include <algorithm>

TableCell* TableCells::Get(int32 index) {
    Settle(index);
    return index >= 0 && index < Size() ? &Reach(index) : nullptr;
}

const TableCell& TableCells::CellAt(int32 index) const {
    static const TableCell kEmpty;
    Settle(index);
    const TableCell* cell = StoredCell(index);
    return cell ? *cell : kEmpty;
}

void TableCells::CopyStringAt(int32 index, std::string& text) const {
    Settle(index);
    if (m_packed.Has(index))
        text.assign(m_packed.FindString(index));
    else
        text.assign(CellAt(index).FindString());
}

// `Size` pays everything owed before the row grows. A negative index counts as present, so it
// gives null.
TableCell* TableCells::Resize(int32 index) {
    return index < Size() ? nullptr : &Reach(index);
}

void TableCells::Remove(int32 index) {
    if (index < 0 || index >= Size())
        return;
    --m_size;
    m_packed.RemoveColumn(index);
    // The vector can be shorter than the row, so the index is checked against its own length.
    if (m_cells && index < std::ssize(*m_cells))
        m_cells->erase(m_cells->begin() + index);
}

void TableCells::SetString(int32 index, const char* text) {
    Settle(index);
    GrowTo(index + 1);
    const std::string_view value = text ? text : "";
    // A cell that has an object takes the text there, so its value never lands in both stores.
    if (TableCell* cell = UnpackedCell(index))
        return cell->SetString(text);
    if (value.empty() && !m_packed.Has(index))
        return;
    if (!m_packed.SetString(index, value))
        Unpack(index).SetString(text);
}

void TableCells::SetBool(int32 index, bool value) {
    Settle(index);
    GrowTo(index + 1);
    if (UnpackedCell(index) || !m_packed.SetBool(index, value))
        Unpack(index).SetBool(value);
}

void TableCells::SetFloat(int32 index, float value, const char* format) {
    Settle(index);
    Reach(index).SetFloat(value, format);
}

void TableCells::SetDate(int32 index, const LibDate& date, const LibLocaleDate& format) {
    Settle(index);
    Reach(index).SetDate(date, format);
}

void TableCells::EmptyCell(int32 index) {
    Settle(index);
    if (m_packed.Has(index))
        m_packed.MakeEmpty(index);
    else if (TableCell* cell = UnpackedCell(index))
        cell->MakeEmpty();
}

TableCell* TableCells::StoredCell(int32 index) const {
    Settle(index);
    return m_packed.Has(index) ? &Unpack(index) : UnpackedCell(index);
}

void TableCells::GrowTo(int32 count) {
    // Never shrinks the row: at size 3, a count of 8 gives 8 and a count of 2 leaves 3. The cap
    // keeps the cast within an int16.
    m_size = static_cast<int16>(std::max<int32>(m_size, std::min(count, kMostCells)));
}

void TableCells::Pay() const {
    // Cleared before the filling starts, because the setters settle their index too and would come
    // back here without end.
    m_owedFrom = kNothingOwed;
    // Reading changes a row anyway, since it unpacks cells.
    const_cast<TableCells*>(this)->PayOwed();
}

TableCell& TableCells::Reach(int32 index) {
    GrowTo(index + 1);
    return Unpack(index);
}

TableCell* TableCells::UnpackedCell(int32 index) const {
    return m_cells && index >= 0 && index < std::ssize(*m_cells) ? (*m_cells)[index].get()
                                                                 : nullptr;
}

TableCell& TableCells::Unpack(int32 index) const {
    if (!m_cells)
        m_cells = std::make_unique<std::vector<std::unique_ptr<TableCell>>>();
    std::vector<std::unique_ptr<TableCell>>& cells = *m_cells;
    // In a row of 8, unpacking cell 2 first makes 3 slots, and cell 5 then makes it 8. The slots
    // hold pointers, so resizing moves no cell.
    if (index >= std::ssize(cells)) {
        // A row that is only sorted needs one cell, and one that is drawn soon needs them all.
        const int32 count = cells.empty() ? index + 1 : m_size;
        cells.reserve(count);
        cells.resize(count);
    }
    std::unique_ptr<TableCell>& cell = cells[index];
    if (!cell)
        cell = std::make_unique<TableCell>();
    if (m_packed.Has(index))
        m_packed.MoveInto(index, *cell);
    return *cell;
}
