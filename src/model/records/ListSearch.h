#pragma once

#include "foundation/LinkList.h"

/// The `index`th item that `matches(const T&)` accepts, or null. The cursor stays.
template <typename T, typename Predicate>
T* NthMatch(const LinkList<T>& list, int32 index, Predicate matches) {
    for (T* item : list) {
        if (matches(*item) && index-- == 0)
            return item;
    }
    return nullptr;
}

template <typename T, typename Predicate>
T* FirstMatch(const LinkList<T>& list, Predicate matches) {
    return NthMatch(list, 0, matches);
}

template <typename T>
T* FirstNamed(const LinkList<T>& list, const char* name, bool ignoreCase = false) {
    return FirstMatch(list,
                      [&](const T& item) { return item.Name().Compare(name, ignoreCase) == 0; });
}

/// Of the items that `isOfKind(const T&)` accepts, the one that stands for them all where there is
/// room for one: a marked one that holds text, else the first that holds text, else the first.
template <typename T, typename IsOfKind, typename IsMarked, typename HoldsText>
T* ShownMatch(const LinkList<T>& list, IsOfKind isOfKind, IsMarked isMarked, HoldsText holdsText) {
    T* first = nullptr;
    T* firstWithText = nullptr;
    for (T* item : list) {
        if (!isOfKind(*item))
            continue;
        const bool hasText = holdsText(*item);
        if (hasText && isMarked(*item))
            return item;
        if (!first)
            first = item;
        if (hasText && !firstWithText)
            firstWithText = item;
    }
    return firstWithText ? firstWithText : first;
}
