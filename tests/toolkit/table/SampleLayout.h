/*
 * Fills a layout with fixed values and flattens a layout to bytes, so that tests can compare an
 * archive byte for byte. Changing a value or the order of the columns changes those bytes.
 */
#pragma once

#include "platform/app/BMessage.h"
#include "toolkit/table/TableLayout.h"

#include <string>

/// Two columns, neither with its initial values.
inline void FillLayout(TableLayout& layout) {
    layout.SetName("Rowing club");
    const struct {
        int32 index;
        int32 sort;
        const char* name;
        const char* label;
        const char* format;
        bool focus;
        float width;
        int32 flags;
        bool shown;
    } columns[] = {
        {1, 2, "last", "Surname", "%s", true, 82.5f, 0x21, true},
        {0, 1, "city", "Town", "", false, 140, 0, false},
    };
    // Entries go in as listed, index 1 before index 0, so `last` is the layout's first entry
    // although its column index is the higher one.
    for (const auto& column : columns) {
        auto* entry = new TableColumnLayout;
        entry->SetIndex(column.index);
        entry->SetSort(column.sort);
        entry->SetName(column.name);
        entry->SetLabel(column.label);
        entry->SetFormat(column.format);
        entry->SetFocus(column.focus);
        entry->SetWidth(column.width);
        entry->SetFlags(column.flags);
        entry->SetShown(column.shown);
        layout.Insert(entry);
    }
}

inline std::string ArchivedBytes(const TableLayout& layout) {
    BMessage archive;
    layout.Archive(archive);
    // `Flatten` writes into the buffer it is given, so the string gets its full size first.
    std::string bytes(archive.FlattenedSize(), '\0');
    archive.Flatten(bytes.data(), archive.FlattenedSize());
    return bytes;
}
