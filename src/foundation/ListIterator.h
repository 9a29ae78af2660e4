#pragma once

#include "foundation/ListNode.h"

#include <cstddef>

/// Walks a LinkList without touching its cursor. Valid as long as its own node stays in the list.
template <typename T>
class ListIterator {
public:
    using value_type = T*;
    using reference = T*;
    using difference_type = std::ptrdiff_t;

    ListIterator() = default;
    explicit ListIterator(const ListNode<T>* node) : m_node(node) {}

    T* operator*() const { return m_node->Item(); }
    bool operator==(const ListIterator&) const = default;

    ListIterator& operator++() {
        m_node = m_node->Next();
        return *this;
    }

    ListIterator operator++(int) {
        const ListIterator before = *this;
        ++*this;
        return before;
    }

private:
    const ListNode<T>* m_node = nullptr;
};
