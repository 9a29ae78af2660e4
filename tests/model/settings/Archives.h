#pragma once

#include "model/settings/SharedData.h"
#include "platform/app/BMessage.h"

#include <string>

inline BMessage ArchiveOf(const SharedData& settings) {
    BMessage archive;
    settings.Archive(archive);
    return archive;
}

/// The names of a list's items, each followed by a bar.
template <typename List>
std::string Names(const List& list) {
    std::string names;
    for (const auto* item : list) {
        if constexpr (requires { item->Name(); })
            names += item->Name().View();
        else
            names += item->View();
        names += '|';
    }
    return names;
}
