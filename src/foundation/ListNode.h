#pragma once

#include "foundation/BlockPool.h"

template <typename T>
class LinkList;

/// One link of a LinkList. Only the list makes and destroys nodes; a node does not own its item.
template <typename T>
class ListNode {
public:
    ListNode(const ListNode&) = delete;
    ListNode& operator=(const ListNode&) = delete;

    // A large file has several nodes for each record, and lists are often filled and emptied
    // whole, a burst that the heap handles slowly.
    static void* operator new(size_t size) { return BlockPoolOf<ListNode>::Allocate(size); }
    static void operator delete(void* node, size_t size) {
        BlockPoolOf<ListNode>::Release(node, size);
    }

    ListNode* Previous() const { return m_previous; }
    T* Item() const { return m_item; }
    ListNode* Next() const { return m_next; }

private:
    friend class LinkList<T>;

    explicit ListNode(T* item) : m_item(item) {}
    ~ListNode() = default;

    ListNode* m_previous = nullptr;
    T* m_item;
    ListNode* m_next = nullptr;
};
