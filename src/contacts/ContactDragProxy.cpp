/*
 * Turns dragged rows into one message, repeating a single field name so that the uids keep row
 * order.
 */
#include "contacts/ContactDragProxy.h"

#include "codes/Codes.h"
#include "platform/app/BMessage.h"
#include "toolkit/table/TableListItemList.h"

BMessage* ContactDragProxy::DragContents(TableListItemList& rows) {
    auto* message = new BMessage(KIND_CONTACT);
    for (const TableListItem* row : rows)
        message->AddInt32("uid", row->Uid());
    return message;
}
