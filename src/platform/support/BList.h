#pragma once

#include "platform/support/Types.h"

#include <vector>

/// A list of borrowed pointers. An index out of range gives null or false.
class BList {
public:
    explicit BList(int32 blockSize = 20) {}

    int32 CountItems() const { return static_cast<int32>(m_items.size()); }
    bool IsEmpty() const { return m_items.empty(); }
    void* ItemAt(int32 index) const { return Holds(index) ? m_items[index] : nullptr; }
    void* FirstItem() const { return ItemAt(0); }
    void* LastItem() const { return ItemAt(CountItems() - 1); }
    /// -1 when the item is not in the list.
    int32 IndexOf(const void* item) const;
    bool HasItem(const void* item) const { return IndexOf(item) >= 0; }

    bool AddItem(void* item) { return AddItem(item, CountItems()); }
    bool AddItem(void* item, int32 index);
    bool AddList(const BList* list) { return AddList(list, CountItems()); }
    bool AddList(const BList* list, int32 index);
    bool ReplaceItem(int32 index, void* item);
    bool RemoveItem(const void* item);
    void* RemoveItem(int32 index);
    bool RemoveItems(int32 index, int32 count);
    void MakeEmpty() { m_items.clear(); }

    /// `compare` gets pointers to the items. Equal items keep their order.
    void SortItems(int (*compare)(const void*, const void*));

    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    bool Holds(int32 index) const { return index >= 0 && index < CountItems(); }

    std::vector<void*> m_items;
};
