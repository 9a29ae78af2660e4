#pragma once

#include "platform/support/Types.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <utility>
#include <vector>

class BListItem;
class RowSequence;

/// A node of a `RowSequence`. Call the sequence's `Changed` after changing the item's height, or
/// after setting the level or mark.
///
/// A row keeps its item's height only in its totals: a long list has a row for each item. The row
/// that is an item's shown row (`BListItem::m_shownRow`) counts the item's height, one more than
/// its pixels; any other counts none.
struct ListRow {
    /// What the rows of a subtree add up to.
    struct Totals {
        int32 rows = 0;
        int32 height = 0;
        int32 marks = 0;
    };

    /// Deeper levels are taken as this one.
    static constexpr uint32 kDeepestLevel = 0x7fff;

    /// The height that the row counts now: its item's, if it is the item's shown row.
    static int32 CountedHeight(const ListRow* row);

    /// Null once the item has been deleted. Such a row counts the height that it was last counted
    /// with until it is removed or a change passes through it, and none after that.
    BListItem* item = nullptr;
    ListRow* parent = nullptr;
    ListRow* left = nullptr;
    ListRow* right = nullptr;
    Totals totals;
    // Narrow, and the mark beside the level, where it takes no room of its own: a long list has a
    // row for each item.
    uint16 level : 15 = 0;
    bool marked : 1 = false;
    uint16 lowestLevel = 0;
};

/// The rows of a list in order, as a randomly balanced tree, so that inserting, removing and
/// finding a row by index, position, mark or level all take logarithmic time.
/// Searches answer null when there is no such row.
class RowSequence {
public:
    /// `link` is the member in which an item remembers its row of this sequence.
    explicit RowSequence(ListRow* BListItem::*link);
    RowSequence(const RowSequence&) = delete;
    RowSequence& operator=(const RowSequence&) = delete;
    ~RowSequence() {
        ForgetAhead();
        Clear();
    }

    ListRow* Insert(int32 index, BListItem* item);
    /// Links a run of items in at `index`, in time linear in their number rather than a logarithm
    /// for each. Stops before an item that is null or has a row here already, and answers how
    /// many it took. `prepare` is called for each item once its row exists, before it is counted.
    /// A run made ahead of exactly these items, in this order, is linked in at once; any other run
    /// makes that one forgotten.
    int32 Insert(int32 index, std::span<BListItem* const> items,
                 const std::function<void(BListItem*)>& prepare);
    /// Makes the rows of a run ahead, after those of the run made so far, as the insertion of these
    /// items would; it stops where that would. The items have their rows from now on, but are in
    /// no place: the sequence does not find them, and `Clear` keeps them.
    int32 MakeAhead(std::span<BListItem* const> items,
                    const std::function<void(BListItem*)>& prepare);
    /// Gives back the rows of the run made ahead, whose items have none here any more.
    void ForgetAhead();
    bool HasAhead() const { return m_ahead != nullptr; }
    void Remove(ListRow* row);
    void Clear();
    /// Deals the items out to the rows in this order, in linear time, each with its height, level
    /// and mark. False unless they are exactly the sequence's items.
    bool Reorder(BListItem* const* items, int32 count);
    /// After a change of the row's own height, level or mark, and of nothing else.
    static void Changed(ListRow* row);

    ListRow::Totals Totals() const { return TotalsOf(m_root); }
    /// The row's index, its top edge and the number of marked rows above it.
    static ListRow::Totals Before(const ListRow* row);
    /// The row's own share of the totals: one row, its height and its mark.
    static ListRow::Totals OwnShare(const ListRow* row);

    ListRow* Find(const BListItem* item) const;
    /// -1 for a null row.
    static int32 IndexOf(const ListRow* row) { return row ? Before(row).rows : -1; }
    ListRow* At(int32 index) const;
    ListRow* AtHeight(int32 y) const { return Descend(&ListRow::Totals::height, y); }
    ListRow* Marked(int32 nth) const { return Descend(&ListRow::Totals::marks, nth); }
    static ListRow* Next(const ListRow* row);
    /// The nearest row after or before this one whose level is at most `level`.
    static ListRow* NextUpToLevel(const ListRow* row, uint32 level);
    static ListRow* PreviousUpToLevel(const ListRow* row, uint32 level);

private:
    /// Rows being built into a subtree of their own, in order, as `Insert` builds a run.
    struct Run {
        /// From the subtree's root down its right edge. Only these lack their totals.
        std::vector<ListRow*> edge;
        int32 rows = 0;
        /// Of the items' addresses in their order, which tells that order from any other without
        /// a walk through the rows.
        uint64 order = 0;
    };

    static ListRow::Totals TotalsOf(const ListRow* subtree) {
        return subtree ? subtree->totals : ListRow::Totals{};
    }
    ListRow* Descend(int32 ListRow::Totals::*measure, int32 position) const;
    ListRow*& SlotOf(const ListRow* row);
    void RotateUp(ListRow* row);
    /// Makes the totals of the row and of all above it anew, after its children changed.
    static void RecountUpward(ListRow* row);
    ListRow* NewRow(BListItem* item);
    /// Takes the row in at the end of the run.
    static void Extend(Run& run, ListRow* row);
    /// The run's root, once all its rows have their totals.
    static ListRow* Finish(Run& run);
    /// Whether the items are exactly those of the run made ahead, in its order. Each item's own row
    /// is checked, and their order against that of the run.
    bool AreAhead(std::span<BListItem* const> items) const;
    /// Whether the row is in the sequence's tree rather than in the run made ahead.
    bool IsPlaced(const ListRow* row) const;
    static int32 CountWithItems(const ListRow* subtree);
    /// Joins the subtree in before the row at `index`.
    void Link(int32 index, ListRow* run);
    void Destroy(ListRow* subtree);
    /// Whether the row is one of this sequence's, in a time that grows with its blocks' logarithm.
    bool Holds(const ListRow* row) const;
    /// Of the rows handed out, in use or free, those that have an item.
    int32 CountWithItems() const;
    /// Rows are cut side by side from blocks of the sequence's own, without the word that the heap
    /// puts in front of each of its blocks. A freed row waits for the next one.
    ListRow* TakeRow();
    void GiveRow(ListRow* row);

    ListRow* BListItem::*m_link;
    ListRow* m_root = nullptr;
    std::vector<std::unique_ptr<ListRow[]>> m_blocks;
    /// Where each block begins and ends, in the order of their addresses. They tell this
    /// sequence's rows from those of any other: an item may be in another list.
    std::vector<std::pair<uintptr_t, uintptr_t>> m_blockRanges;
    /// Of the last block, those not yet handed out.
    int32 m_unusedRows = 0;
    /// Linked through their parents.
    ListRow* m_freeRows = nullptr;
    int32 m_rowsInUse = 0;
    std::unique_ptr<Run> m_ahead;
    // The row last asked for by index, which makes a walk over all indexes linear.
    mutable ListRow* m_cursor = nullptr;
    mutable int32 m_cursorIndex = 0;
};
