#pragma once

#include "foundation/LinkList.h"

/// The first item whose `text` is spelt exactly like `wanted`, or null. Leaves the cursor alone.
template <typename T, typename Accessor>
T* FindByText(const LinkList<T>& list, Accessor text, const char* wanted) {
    for (T* item : list) {
        if ((item->*text)() == wanted)
            return item;
    }
    return nullptr;
}
