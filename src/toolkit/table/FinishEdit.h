#pragma once

#include "platform/app/BMessage.h"

#include <optional>

class TableListItem;
class TableListView;

/// Ends the table's edit, if there is one, and returns its `MSG_TABLE_CELL_EDITED` in place of
/// posting it: for when the row may be gone by the time that would arrive.
std::optional<BMessage> FinishEdit(TableListView& table);

/// A row may be filled afresh from its record while a `MSG_TABLE_CELL_EDITED` is on its way. This
/// gives the cell the edited value again, which the message has as "text" or "checked". A date
/// comes as "day" and is left to the caller, who knows its format.
void PutBackEditedValue(TableListItem& row, const BMessage& edit);
