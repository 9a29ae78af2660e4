/*
 * Lets a table state its columns as constant data, which EventList::AddColumns turns into column
 * objects. The kind selects the column class, and the key ties a column to its cells, its list of
 * choices and the code that writes an edit back.
 */
#pragma once

#include "toolkit/table/TableColumn.h"

/// Describes a column of an event table.
struct EventColumn {
    // A kChoice column takes its entries from EventList::ChoicesFor, which has to know the key.
    enum Kind { kText, kDate, kChoice, kTick, kCross };

    static constexpr uint32 kPlain = TABLE_COLUMN_SORTABLE | TABLE_COLUMN_TRUNCATED_LABEL;
    static constexpr uint32 kCheck = TABLE_COLUMN_SORTABLE | TABLE_COLUMN_FIXED_WIDTH;
    static constexpr uint32 kAlwaysShown = TABLE_COLUMN_SORTABLE | TABLE_COLUMN_NOT_HIDEABLE;

    // Must match the name that EventList::SetItem fills, or the cells get no value from the event.
    const char* key;
    const char* label;
    Kind kind;
    // NewColumn unpacks the fields by position, so a change of their order has to be made there as
    // well.
    float width;
    uint32 flags;
    float minimumWidth;
    /// Shown in place of the label.
    const char* image = nullptr;
};

// Those that both tables have.
inline constexpr EventColumn kPriorityColumn{"priority", "Priority",          EventColumn::kChoice,
                                             70,         EventColumn::kPlain, 65};
inline constexpr EventColumn kRepeatColumn{
    "repeat", "Repeat", EventColumn::kChoice, 100, EventColumn::kPlain, 70};
inline constexpr EventColumn kAlertColumn{"alertwindow",       "Alert", EventColumn::kCross,    30,
                                          EventColumn::kCheck, 20,      "QF:EXCLAIM_MARK_IMAGE"};
inline constexpr EventColumn kAudioColumn{"alertaudio",        "Audio", EventColumn::kCross, 30,
                                          EventColumn::kCheck, 20,      "QF:SPEAKER_IMAGE"};
