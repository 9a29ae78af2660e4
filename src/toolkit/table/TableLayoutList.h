#pragma once

#include "toolkit/table/TableLayout.h"

/// The saved layouts of a table. It owns them.
class TableLayoutList : public LinkList<TableLayout> {
public:
    /// Adds one "layout" each to what the message holds.
    void Archive(BMessage& message) const;
    /// Replaces the layouts, and numbers them from 1 in list order.
    void Restore(const BMessage& message);
    /// The uid that this layout will have once the list was archived and restored: the number to
    /// save in place of `uid`. 0 when there is no such layout.
    [[nodiscard]] int32 ArchivedUid(int32 uid) const;

    TableLayout* Find(const char* name);
    TableLayout* Find(int32 uid);
    void RemoveByUid(int32 uid);
    /// Appends an empty layout with a uid that no other has.
    TableLayout* Add(const char* name);

    void PrintToStream(int depth = 0) const;
};
