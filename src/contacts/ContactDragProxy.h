#pragma once

#include "toolkit/table/TableDragProxy.h"

/// Drags contact rows as a `KIND_CONTACT` message with one int32 "uid" for each.
class ContactDragProxy : public TableDragProxy {
public:
    BMessage* DragContents(TableListItemList& rows) override;
};
