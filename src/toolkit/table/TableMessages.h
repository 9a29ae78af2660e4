#pragma once

#include "platform/support/Types.h"

// What a table posts to its window. Those marked * need `TableListView::SetNotify`.

/// * An edit ended: "name" of the table, "uid" and "item" (index) of the row, and "column".
/// Find the row by "uid": a sort or a removal may have moved it since. When a radio cell is
/// entered, one is also posted with no fields at all.
constexpr uint32 MSG_TABLE_CELL_EDITED = 'tice';
/// The Insert key: "name" of the table.
constexpr uint32 MSG_TABLE_INSERT = 'tini';
/// * The Delete key removed and destroyed a row: its "uid".
constexpr uint32 MSG_TABLE_ROW_REMOVED = 'tirm';
/// * Rows were reordered by dragging.
constexpr uint32 MSG_TABLE_REORDERED = 'treo';
/// A dropped message under a new command, handed straight to the parent of the table's container.
constexpr uint32 MSG_TABLE_DROPPED = 'tmgd';
