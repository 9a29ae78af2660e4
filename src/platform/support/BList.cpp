/*
 * Edits a vector of pointers without ever freeing what they point to. Both forms of RemoveItem
 * rely on RemoveItems for the range check, which also catches the -1 that IndexOf gives for an
 * absent item.
 */
#include "platform/support/BList.h"

#include <algorithm>

int32 BList::IndexOf(const void* item) const {
    const auto found = std::ranges::find(m_items, item);
    return found == m_items.end() ? -1 : static_cast<int32>(found - m_items.begin());
}

bool BList::AddItem(void* item, int32 index) {
    // An index equal to the count is valid here and appends.
    if (index < 0 || index > CountItems())
        return false;
    m_items.insert(m_items.begin() + index, item);
    return true;
}

bool BList::AddList(const BList* list, int32 index) {
    // A vector cannot insert a range of its own elements, so the list itself is refused.
    if (!list || list == this || index < 0 || index > CountItems())
        return false;
    m_items.insert(m_items.begin() + index, list->begin(), list->end());
    return true;
}

bool BList::ReplaceItem(int32 index, void* item) {
    if (!Holds(index))
        return false;
    m_items[index] = item;
    return true;
}

// Removes the first occurrence; duplicates stay.
bool BList::RemoveItem(const void* item) {
    return RemoveItems(IndexOf(item), 1);
}

void* BList::RemoveItem(int32 index) {
    void* item = ItemAt(index);
    RemoveItems(index, 1);
    return item;
}

bool BList::RemoveItems(int32 index, int32 count) {
    if (!Holds(index) || count < 0)
        return false;
    const auto first = m_items.begin() + index;
    // A count that reaches past the end is cut: with 5 items, removing 10 from index 3 removes 2.
    m_items.erase(first, first + std::min(count, CountItems() - index));
    return true;
}

void BList::SortItems(int (*compare)(const void*, const void*)) {
    // The comparison gets the addresses of the elements, as with qsort, so it has to dereference
    // once to reach an item.
    std::ranges::stable_sort(
        m_items, [compare](void* left, void* right) { return compare(&left, &right) < 0; });
}
