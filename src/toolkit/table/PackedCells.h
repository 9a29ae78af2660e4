#pragma once

#include <string_view>

#include "toolkit/table/TableCell.h"

/// The texts and flags of a row that nobody has looked at yet, side by side in one block. Most rows
/// of a long table are never drawn, and so never pay for a `TableCell` in each column.
class PackedCells {
public:
    PackedCells() = default;
    // A copy or move would have to give the block its own size and room.
    PackedCells(const PackedCells&) = delete;
    PackedCells& operator=(const PackedCells&) = delete;
    ~PackedCells();

    bool Has(int32 index) const { return IsInRange(index) && (m_held >> index & 1) != 0; }

    /// These return false, and hold nothing for the index, when the value does not fit the block.
    [[nodiscard]] bool SetString(int32 index, std::string_view text);
    [[nodiscard]] bool SetBool(int32 index, bool value);

    // For an index that it has.
    /// These two do as `TableCell` does. The text is valid until the next change.
    std::string_view FindString(int32 index) const;
    void MakeEmpty(int32 index);
    void MoveInto(int32 index, TableCell& cell);

    /// The later values move down.
    void RemoveColumn(int32 index);

    /// Calls `visit(text)` for each text that it holds.
    template <typename Visit>
    void ForEachText(Visit visit) const {
        for (size_t entry = 0; entry < m_size; entry += SizeAt(entry)) {
            if (const std::string_view text = TextAt(entry); !text.empty())
                visit(text);
        }
    }

private:
    static bool IsInRange(int32 index) { return index >= 0 && index < 64; }

    bool Set(int32 index, bool flag, std::string_view text);
    size_t Find(int32 index) const;
    size_t SizeAt(size_t entry) const;
    /// Empty for a flag, and for an entry that has become a cell.
    std::string_view TextAt(size_t entry) const;
    void Erase(int32 index);
    /// Makes room for `size` bytes of entries in all.
    void Reserve(size_t size);

    // A block of its own rather than a standard string, whose room for a short text in the object
    // is never used here: a long table has a row for each record. Its size is the room.
    char* m_entries = nullptr;
    /// A bit for each index that has an entry.
    uint64 m_held = 0;
    // Sixty-four entries of the longest text fit, with room to double.
    uint16 m_size = 0;
    uint16 m_capacity = 0;
};
