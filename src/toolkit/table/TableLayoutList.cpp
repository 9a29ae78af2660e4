/*
 * Saves and restores a table's layouts, and finds them by name or uid. Uids are not saved; Restore
 * gives them out anew through Add, which is why ArchivedUid translates a uid before it is stored.
 */
#include "toolkit/table/TableLayoutList.h"

#include <algorithm>

#include "platform/app/BMessage.h"

void TableLayoutList::Archive(BMessage& message) const {
    // One message serves all layouts, because TableLayout::Archive empties it first.
    BMessage archive;
    for (const TableLayout* layout : *this) {
        layout->Archive(archive);
        message.AddMessage("layout", &archive);
    }
}

void TableLayoutList::Restore(const BMessage& message) {
    // Size is also the index of the next layout to read, so the list has to start empty and grow
    // by one each round.
    Clear();
    BMessage archive;
    while (message.FindMessage("layout", Size(), &archive) == B_OK)
        Add("")->Restore(archive);
}

// For layouts with the uids 4, 7 and 9, asking for 7 gives 2, its place counted from 1.
int32 TableLayoutList::ArchivedUid(int32 uid) const {
    int32 number = 0;
    for (const TableLayout* layout : *this) {
        ++number;
        if (layout->Uid() == uid)
            return number;
    }
    return 0;
}

TableLayout* TableLayoutList::Find(const char* name) {
    const TableLayout key(name);
    return Get(&key);
}

TableLayout* TableLayoutList::Find(int32 uid) {
    return FindIf([uid](const TableLayout& layout) { return layout.Uid() == uid; });
}

void TableLayoutList::RemoveByUid(int32 uid) {
    // Remove takes the layout that Find has just made current, so no other search may come between
    // them.
    if (Find(uid))
        Remove();
}

TableLayout* TableLayoutList::Add(const char* name) {
    // One above the largest: 1, 2 and 5 give 6, and an empty list gives 1. Gaps are not filled.
    int32 largest = 0;
    for (const TableLayout* layout : *this)
        largest = std::max(largest, layout->Uid());
    auto* layout = new TableLayout(name);
    layout->SetUid(largest + 1);
    Insert(layout);
    return layout;
}

void TableLayoutList::PrintToStream(int depth) const {
    for (const TableLayout* layout : *this)
        layout->PrintToStream(depth);
}
