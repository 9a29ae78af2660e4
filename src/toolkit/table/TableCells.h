#pragma once

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/table/PackedCells.h"

/// The cells of a row, by column index. An empty cell takes no room until somebody asks to change
/// it, and a cell stays where it is until its column is removed. Reading unpacks cells, so it too
/// needs the lock of the table's window.
///
/// A table's row may owe the cells from some index on: its table fills them just before the first
/// use of any of them, so that a row that is never drawn or read never reads its record for them.
///
/// Filling packs more texts, which may move the packed ones. So no reader is ever given a pointer
/// into them: `StringAt` gives a copy, and `CellAt` and `Get` give the cell's own object, which
/// stays where it is until that same cell is set or removed.
///
/// It has no virtual functions, whose table a row would point to a second time: a long table has a
/// row for each record.
class TableCells {
public:
    int32 Size() const {
        SettleAll();
        return m_size;
    }
    /// Null beyond the last cell.
    TableCell* Get(int32 index);
    /// For reading: any index that holds nothing gives an empty cell.
    const TableCell& CellAt(int32 index) const;
    /// As `CellAt(index).FindString()`, but it makes no cell.
    std::string StringAt(int32 index) const {
        std::string text;
        CopyStringAt(index, text);
        return text;
    }
    /// The same into a string that keeps its room from call to call.
    void CopyStringAt(int32 index, std::string& text) const;
    /// Grows the list until it has a cell at the index. Returns that, or null when it had one.
    TableCell* Resize(int32 index);
    /// The later cells move down.
    void Remove(int32 index);

    // These grow the list as needed.
    /// An empty text leaves a cell that was never set as it is, without a type.
    void SetString(int32 index, const char* text);
    void SetInt32(int32 index, int32 value) {
        Settle(index);
        Reach(index).SetInt32(value);
    }
    void SetFloat(int32 index, float value, const char* format = "%f");
    void SetBool(int32 index, bool value);
    void SetDate(int32 index, const LibDate& date, const LibLocaleDate& format);
    void EmptyCell(int32 index);

    bool Owes() const { return m_owedFrom != kNothingOwed; }

    /// Calls `visit(text)` with the text of each cell that has one, in no order. It unpacks no cell
    /// and fills none that is owed.
    template <typename Visit>
    void ForEachText(Visit visit) const {
        m_packed.ForEachText(visit);
        if (!m_cells)
            return;
        for (const std::unique_ptr<TableCell>& cell : *m_cells) {
            if (cell && *cell->Text())
                visit(std::string_view(cell->Text()));
        }
    }

protected:
    /// Null for a cell that takes no room.
    TableCell* StoredCell(int32 index) const;
    void GrowTo(int32 count);

private:
    // Only a row of a table owes cells, which its table pays.
    friend class TableListItem;

    /// The cells from `index` on are owed from now, until one of them is used.
    void OweFrom(int32 index) {
        m_owedFrom = static_cast<int16>(std::clamp(index, 0, kNothingOwed));
    }
    /// Fills the owed cells; it is defined beside `TableListItem`. Nothing is owed any more when it
    /// is called.
    void PayOwed();

    /// A row has a cell for each column of its table, which has far fewer than this.
    static constexpr int32 kMostCells = std::numeric_limits<int16>::max();
    static constexpr int32 kNothingOwed = kMostCells;

    void Settle(int32 index) const {
        if (index >= m_owedFrom)
            Pay();
    }
    void SettleAll() const {
        if (Owes())
            Pay();
    }
    void Pay() const;
    TableCell& Reach(int32 index);
    TableCell* UnpackedCell(int32 index) const;
    TableCell& Unpack(int32 index) const;

    // An index has its value in at most one of these. A long table has a row for each record, so
    // the counts below take the room that the packed cells leave at their end.
    [[no_unique_address]] mutable PackedCells m_packed;
    int16 m_size = 0;
    mutable int16 m_owedFrom = kNothingOwed;
    /// Made at the first cell that is unpacked; most rows of a long table never are.
    mutable std::unique_ptr<std::vector<std::unique_ptr<TableCell>>> m_cells;
};
