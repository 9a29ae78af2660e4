#pragma once

#include "foundation/BlockPool.h"
#include "foundation/NumberedChunks.h"

template <typename T>
class LinkList;

/// One link of a LinkList. Only the list makes and destroys nodes; a node does not own its item.
template <typename T>
class ListNode {
public:
    ListNode(const ListNode&) = delete;
    ListNode& operator=(const ListNode&) = delete;

    // A large file has several nodes for each record, and lists are often filled and emptied
    // whole, a burst that the heap handles slowly. The nodes link to each other by number, which
    // takes half the room of an address.
    static void* operator new(size_t size) {
        static_assert(sizeof(ListNode) == NumberedChunks::kStep);
        return Pool::Allocate(size);
    }
    static void operator delete(void* node, size_t size) { Pool::Release(node, size); }

    ListNode* Previous() const {
        ListNode* back = Back();
        return back->m_next == NumberOf(this) ? back : nullptr;
    }
    T* Item() const { return m_item; }
    ListNode* Next() const { return At(m_next); }

private:
    friend class LinkList<T>;
    using Pool = BlockPool<NumberedChunks::kStep, alignof(void*), NumberedChunks>;

    explicit ListNode(T* item) : m_item(item) {}
    ~ListNode() = default;

    static ListNode* At(uint32 number) {
        return static_cast<ListNode*>(NumberedChunks::At(number));
    }
    static uint32 NumberOf(const ListNode* node) { return NumberedChunks::NumberOf(node); }

    /// The head's backward link leads to the tail, whose forward link is null.
    ListNode* Back() const { return At(m_previous); }
    void SetBack(const ListNode* node) { m_previous = NumberOf(node); }
    void SetNext(const ListNode* node) { m_next = NumberOf(node); }

    T* m_item;
    /// Never null while the node is in a list.
    uint32 m_previous = 0;
    uint32 m_next = 0;
};
