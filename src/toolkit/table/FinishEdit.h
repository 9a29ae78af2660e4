#pragma once

#include "platform/app/BMessage.h"

#include <optional>

class TableListView;

/// Ends the table's edit, if there is one, and returns its `MSG_TABLE_CELL_EDITED` in place of
/// posting it: for when the row may be gone by the time that would arrive.
std::optional<BMessage> FinishEdit(TableListView& table);
