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
