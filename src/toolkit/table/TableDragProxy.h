#pragma once

class BMessage;
class TableListItemList;

/// Builds what is dragged out of a table.
class TableDragProxy {
public:
    virtual ~TableDragProxy() = default;

    /// A new message, which the table takes over, or null for no drag. The rows are only lent.
    virtual BMessage* DragContents(TableListItemList& rows) { return nullptr; }
};
