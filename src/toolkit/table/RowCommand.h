#pragma once

#include "platform/support/BPoint.h"

class TableListView;

enum class RowCommand { None = -1, New, Edit, Delete };

/// Opens the pop-up menu of a table of records at a point of the table, and waits for the choice.
/// Editing and deleting need a selected row.
RowCommand AskRowCommand(const TableListView* table, BPoint where);
