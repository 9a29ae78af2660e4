#include "platform/interface/lists/RowSequence.h"

#include <algorithm>
#include <memory_resource>
#include <utility>
#include <vector>

#include "platform/interface/lists/BListItem.h"
#include "platform/support/Heap.h"

// A long list has a row for each item.
static_assert(sizeof(ListRow) <= 48);

namespace {

using Side = ListRow* ListRow::*;

/// Rows of the first block, which most lists never outgrow; each later one doubles the last, up to
/// the largest.
constexpr int32 kFirstBlockRows = 4;
constexpr int32 kLargestBlockRows = 1024;

/// A row's place in the tree's order of priority, as random as a generator's but kept nowhere: a
/// long list has a row for each item.
uint32 Priority(const ListRow* row) {
    auto mixed = static_cast<uint64>(reinterpret_cast<uintptr_t>(row));
    mixed ^= mixed >> 33;
    mixed *= 0xff51afd7ed558ccd;
    mixed ^= mixed >> 33;
    mixed *= 0xc4ceb9fe1a85ec53;
    mixed ^= mixed >> 33;
    return static_cast<uint32>(mixed);
}

/// The order of the items so far, followed by one more.
uint64 Follow(uint64 order, const BListItem* item) {
    order = (order ^ reinterpret_cast<uintptr_t>(item)) * 0x9e3779b97f4a7c15;
    return order ^ order >> 32;
}

int32 BlockRows(size_t block) {
    return std::min(kLargestBlockRows, kFirstBlockRows << std::min<size_t>(block, 8));
}

/// What the row counts when its totals are made anew.
ListRow::Totals CountedShare(const ListRow* row) {
    return {1, ListRow::CountedHeight(row), row->marked ? 1 : 0};
}

void Add(ListRow::Totals& sum, const ListRow::Totals& part) {
    sum.rows += part.rows;
    sum.height += part.height;
    sum.marks += part.marks;
}

/// Makes the totals anew from the children's, with the row's own share given.
void Recount(ListRow* row, const ListRow::Totals& own) {
    row->totals = own;
    row->lowestLevel = row->level;
    for (const ListRow* child : {row->left, row->right}) {
        if (!child)
            continue;
        Add(row->totals, child->totals);
        row->lowestLevel = std::min(row->lowestLevel, child->lowestLevel);
    }
}

/// The same with what the row counts now, which asks its item.
void Recount(ListRow* row) {
    Recount(row, CountedShare(row));
}

bool Reaches(const ListRow* subtree, uint32 level) {
    return subtree && subtree->lowestLevel <= level;
}

/// The first row of at most that level that is met when walking from `row` toward `ahead`.
ListRow* Walk(const ListRow* row, uint32 level, Side behind, Side ahead) {
    while (!Reaches(row->*ahead, level)) {
        while (row->parent && row->parent->*ahead == row)
            row = row->parent;
        ListRow* passed = row->parent;
        if (!passed || passed->level <= level)
            return passed;
        row = passed;
    }
    for (ListRow* found = row->*ahead;;) {
        if (Reaches(found->*behind, level))
            found = found->*behind;
        else if (found->level <= level)
            return found;
        else
            found = found->*ahead;
    }
}

/// What goes with an item from one row to another.
struct Contents {
    BListItem* item;
    uint16 level;
    bool marked;
};

void Deal(ListRow* subtree, const Contents*& next, ListRow* BListItem::*link) {
    if (!subtree)
        return;
    Deal(subtree->left, next, link);
    subtree->item = next->item;
    subtree->item->*link = subtree;
    subtree->level = next->level;
    subtree->marked = next->marked;
    Deal(subtree->right, ++next, link);
    Recount(subtree);
}

/// Splits the subtree into its first `count` rows and the rest. Both parts' roots still name their
/// old parents.
void Split(ListRow* subtree, int32 count, ListRow*& before, ListRow*& after) {
    if (!subtree) {
        before = after = nullptr;
        return;
    }
    // Only the children change, so the row's share stays as it was counted.
    const ListRow::Totals own = RowSequence::OwnShare(subtree);
    const int32 leftRows = subtree->left ? subtree->left->totals.rows : 0;
    if (count <= leftRows) {
        Split(subtree->left, count, before, subtree->left);
        if (subtree->left)
            subtree->left->parent = subtree;
        after = subtree;
    } else {
        Split(subtree->right, count - leftRows - 1, subtree->right, after);
        if (subtree->right)
            subtree->right->parent = subtree;
        before = subtree;
    }
    Recount(subtree, own);
}

/// The rows of `first` and then those of `second`, as one subtree whose root names its old parent.
ListRow* Join(ListRow* first, ListRow* second) {
    if (!first || !second)
        return first ? first : second;
    // Only the children change, so each row's share stays as it was counted.
    if (Priority(first) > Priority(second)) {
        const ListRow::Totals own = RowSequence::OwnShare(first);
        first->right = Join(first->right, second);
        first->right->parent = first;
        Recount(first, own);
        return first;
    }
    const ListRow::Totals own = RowSequence::OwnShare(second);
    second->left = Join(first, second->left);
    second->left->parent = second;
    Recount(second, own);
    return second;
}

} // namespace

namespace {

uint16 LevelOf(const BListItem* item) {
    return static_cast<uint16>(std::min(item->OutlineLevel(), ListRow::kDeepestLevel));
}

} // namespace

int32 ListRow::CountedHeight(const ListRow* row) {
    const BListItem* item = row->item;
    if (!item || item->m_shownRow != row)
        return 0;
    // Rounded up without a call to the library: every change of the rows counts heights.
    const float height = std::max(item->m_height, 0.0f);
    const auto pixels = static_cast<int32>(height);
    return pixels + (static_cast<float>(pixels) < height ? 1 : 0) + 1;
}

RowSequence::RowSequence(ListRow* BListItem::*link) : m_link(link) {}

ListRow* RowSequence::NewRow(BListItem* item) {
    ListRow* row = TakeRow();
    *row = ListRow{.item = item, .level = LevelOf(item)};
    item->*m_link = row;
    m_cursor = nullptr;
    return row;
}

ListRow* RowSequence::TakeRow() {
    ++m_rowsInUse;
    if (ListRow* row = m_freeRows) {
        m_freeRows = row->parent;
        return row;
    }
    if (m_unusedRows == 0) {
        const int32 rows = BlockRows(m_blocks.size());
        m_blocks.push_back(std::make_unique_for_overwrite<ListRow[]>(rows));
        const auto begin = reinterpret_cast<uintptr_t>(m_blocks.back().get());
        const std::pair range{begin, begin + rows * sizeof(ListRow)};
        m_blockRanges.insert(std::ranges::upper_bound(m_blockRanges, range), range);
        m_unusedRows = rows;
    }
    return &m_blocks.back()[BlockRows(m_blocks.size() - 1) - m_unusedRows--];
}

void RowSequence::GiveRow(ListRow* row) {
    // An empty sequence gives its blocks back, as when a list is filled anew.
    if (--m_rowsInUse == 0) {
        m_blocks.clear();
        m_blockRanges.clear();
        m_unusedRows = 0;
        m_freeRows = nullptr;
        return;
    }
    row->item = nullptr;
    row->parent = std::exchange(m_freeRows, row);
}

ListRow* RowSequence::Insert(int32 index, BListItem* item) {
    ListRow* row = NewRow(item);

    ListRow** slot = &m_root;
    while (*slot) {
        row->parent = *slot;
        const int32 leftRows = TotalsOf(row->parent->left).rows;
        if (index <= leftRows) {
            slot = &row->parent->left;
        } else {
            index -= leftRows + 1;
            slot = &row->parent->right;
        }
    }
    *slot = row;
    while (row->parent && Priority(row->parent) < Priority(row))
        RotateUp(row);
    RecountUpward(row);
    return row;
}

// The run is built as the tree that inserting its rows one by one would give: each row goes under
// the last one of higher priority on the right edge, and takes the lower ones below it.
void RowSequence::Extend(Run& run, ListRow* row) {
    ListRow* lower = nullptr;
    while (!run.edge.empty() && Priority(run.edge.back()) < Priority(row)) {
        lower = run.edge.back();
        run.edge.pop_back();
        Recount(lower);
    }
    row->left = lower;
    if (lower)
        lower->parent = row;
    row->parent = run.edge.empty() ? nullptr : run.edge.back();
    if (row->parent)
        row->parent->right = row;
    run.edge.push_back(row);
    ++run.rows;
}

ListRow* RowSequence::Finish(Run& run) {
    for (auto row = run.edge.rbegin(); row != run.edge.rend(); ++row)
        Recount(*row);
    return run.edge.empty() ? nullptr : run.edge.front();
}

int32 RowSequence::Insert(int32 index, std::span<BListItem* const> items,
                          const std::function<void(BListItem*)>& prepare) {
    if (m_ahead) {
        if (AreAhead(items)) {
            const int32 taken = m_ahead->rows;
            ListRow* run = Finish(*m_ahead);
            m_ahead.reset();
            Link(index, run);
            return taken;
        }
        ForgetAhead();
    }
    Run run;
    for (BListItem* item : items) {
        if (!item || item->*m_link)
            break;
        ListRow* row = NewRow(item);
        prepare(item);
        Extend(run, row);
    }
    if (ListRow* root = Finish(run))
        Link(index, root);
    return run.rows;
}

void RowSequence::Link(int32 index, ListRow* run) {
    ListRow* before = nullptr;
    ListRow* after = nullptr;
    Split(m_root, index, before, after);
    m_root = Join(Join(before, run), after);
    m_root->parent = nullptr;
}

int32 RowSequence::MakeAhead(std::span<BListItem* const> items,
                             const std::function<void(BListItem*)>& prepare) {
    if (!m_ahead)
        m_ahead = std::make_unique<Run>();
    int32 taken = 0;
    for (BListItem* item : items) {
        if (!item || item->*m_link)
            break;
        ListRow* row = NewRow(item);
        prepare(item);
        Extend(*m_ahead, row);
        m_ahead->order = Follow(m_ahead->order, item);
        ++taken;
    }
    return taken;
}

bool RowSequence::AreAhead(std::span<BListItem* const> items) const {
    if (items.empty() || std::ssize(items) != m_ahead->rows)
        return false;
    uint64 order = 0;
    for (BListItem* item : items) {
        // An item deleted meanwhile leaves its row, and a new one may have its address.
        const ListRow* row = item ? item->*m_link : nullptr;
        if (!row || row->item != item)
            return false;
        order = Follow(order, item);
    }
    return order == m_ahead->order;
}

void RowSequence::ForgetAhead() {
    if (const std::unique_ptr<Run> run = std::move(m_ahead); run && !run->edge.empty())
        Destroy(run->edge.front());
}

void RowSequence::Remove(ListRow* row) {
    while (row->left || row->right) {
        const bool leftRises =
            !row->right || (row->left && Priority(row->left) > Priority(row->right));
        RotateUp(leftRises ? row->left : row->right);
    }
    SlotOf(row) = nullptr;
    RecountUpward(row->parent);
    Destroy(row);
}

void RowSequence::Clear() {
    Destroy(m_root);
    m_root = nullptr;
}

bool RowSequence::Reorder(BListItem* const* items, int32 count) {
    // The row of a deleted item has none to give up, so the items would have to include another's.
    if (count != Totals().rows || CountWithItems() != count)
        return false;
    // Scratch, so that reordering leaves the heap as it found it.
    ScratchMemory memory;
    std::pmr::vector<Contents> taken(&memory);
    taken.reserve(count);
    const auto giveBack = [&] {
        for (const Contents& contents : taken)
            (contents.item->*m_link)->item = contents.item;
    };
    for (int32 position = 0; position < count; ++position) {
        // A row gives up its item only once, which shows an item that is named twice. That of an
        // item of another list is that list's, which leaves one of this sequence's with its item.
        ListRow* row = items[position] ? items[position]->*m_link : nullptr;
        if (!row || !row->item) {
            giveBack();
            return false;
        }
        taken.push_back({std::exchange(row->item, nullptr), row->level, row->marked});
    }
    if (CountWithItems() != 0) {
        giveBack();
        return false;
    }
    const Contents* next = taken.data();
    Deal(m_root, next, m_link);
    return true;
}

void RowSequence::Changed(ListRow* row) {
    if (!row)
        return;
    // Only the row's own share has changed, so the totals above it change by as much.
    const ListRow::Totals before = row->totals;
    Recount(row);
    const ListRow::Totals change{row->totals.rows - before.rows, row->totals.height - before.height,
                                 row->totals.marks - before.marks};
    for (ListRow* above = row->parent; above; above = above->parent) {
        Add(above->totals, change);
        above->lowestLevel = above->level;
        for (const ListRow* child : {above->left, above->right}) {
            if (child)
                above->lowestLevel = std::min(above->lowestLevel, child->lowestLevel);
        }
    }
}

void RowSequence::RecountUpward(ListRow* row) {
    for (; row; row = row->parent)
        Recount(row);
}

ListRow::Totals RowSequence::Before(const ListRow* row) {
    ListRow::Totals sum = TotalsOf(row->left);
    for (; row->parent; row = row->parent) {
        if (row->parent->right != row)
            continue;
        Add(sum, TotalsOf(row->parent->left));
        Add(sum, OwnShare(row->parent));
    }
    return sum;
}

// What the totals hold beyond those of the children, which is what the row counted when they were
// made.
ListRow::Totals RowSequence::OwnShare(const ListRow* row) {
    return {1, row->totals.height - TotalsOf(row->left).height - TotalsOf(row->right).height,
            row->marked ? 1 : 0};
}

int32 RowSequence::CountWithItems() const {
    int32 count = 0;
    for (size_t block = 0; block < m_blocks.size(); ++block) {
        const int32 rows = BlockRows(block) - (block + 1 == m_blocks.size() ? m_unusedRows : 0);
        for (const ListRow& row : std::span(m_blocks[block].get(), rows))
            count += row.item ? 1 : 0;
    }
    if (m_ahead && !m_ahead->edge.empty())
        count -= CountWithItems(m_ahead->edge.front());
    return count;
}

int32 RowSequence::CountWithItems(const ListRow* subtree) {
    if (!subtree)
        return 0;
    return (subtree->item ? 1 : 0) + CountWithItems(subtree->left) + CountWithItems(subtree->right);
}

bool RowSequence::Holds(const ListRow* row) const {
    const auto address = reinterpret_cast<uintptr_t>(row);
    const auto after = std::ranges::upper_bound(m_blockRanges, std::pair{address, UINTPTR_MAX});
    return after != m_blockRanges.begin() && address < std::prev(after)->second;
}

ListRow* RowSequence::Find(const BListItem* item) const {
    ListRow* row = item ? item->*m_link : nullptr;
    return row && Holds(row) && (!m_ahead || IsPlaced(row)) ? row : nullptr;
}

bool RowSequence::IsPlaced(const ListRow* row) const {
    while (row->parent)
        row = row->parent;
    return row == m_root;
}

ListRow* RowSequence::At(int32 index) const {
    if (m_cursor && index == m_cursorIndex + 1)
        m_cursor = Next(m_cursor);
    else if (!m_cursor || index != m_cursorIndex)
        m_cursor = Descend(&ListRow::Totals::rows, index);
    m_cursorIndex = index;
    return m_cursor;
}

ListRow* RowSequence::Next(const ListRow* row) {
    return NextUpToLevel(row, UINT32_MAX);
}

ListRow* RowSequence::NextUpToLevel(const ListRow* row, uint32 level) {
    return Walk(row, level, &ListRow::left, &ListRow::right);
}

ListRow* RowSequence::PreviousUpToLevel(const ListRow* row, uint32 level) {
    return Walk(row, level, &ListRow::right, &ListRow::left);
}

ListRow* RowSequence::Descend(int32 ListRow::Totals::*measure, int32 position) const {
    if (position < 0)
        return nullptr;
    ListRow* row = m_root;
    while (row) {
        const int32 start = TotalsOf(row->left).*measure;
        // A row's own height is the one share that takes its right side's totals to tell.
        const int32 own = measure == &ListRow::Totals::rows    ? 1
                          : measure == &ListRow::Totals::marks ? (row->marked ? 1 : 0)
                                                               : OwnShare(row).*measure;
        const int32 end = start + own;
        if (position < start) {
            row = row->left;
        } else if (position >= end) {
            position -= end;
            row = row->right;
        } else {
            break;
        }
    }
    return row;
}

ListRow*& RowSequence::SlotOf(const ListRow* row) {
    if (!row->parent)
        return m_root;
    return row->parent->left == row ? row->parent->left : row->parent->right;
}

void RowSequence::RotateUp(ListRow* row) {
    ListRow* parent = row->parent;
    ListRow*& inner = parent->left == row ? row->right : row->left;
    SlotOf(row) = inner;
    if (inner)
        inner->parent = parent;
    SlotOf(parent) = row;
    row->parent = parent->parent;
    inner = parent;
    parent->parent = row;
    Recount(parent);
    Recount(row);
}

void RowSequence::Destroy(ListRow* subtree) {
    if (!subtree)
        return;
    Destroy(subtree->left);
    Destroy(subtree->right);
    if (subtree->item)
        subtree->item->*m_link = nullptr;
    m_cursor = nullptr;
    GiveRow(subtree);
}
