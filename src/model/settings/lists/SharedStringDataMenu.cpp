/*
 * Refills a menu with one item for each string, in list order; with command 0 the items carry no
 * message.
 */
#include "model/settings/lists/SharedStringData.h"

#include "platform/app/BMessage.h"
#include "toolkit/widgets/menus/LibMenuButton.h"

void SharedStringData::Build(LibMenuButton* menu, uint32 command) const {
    menu->Clear();
    for (const LibString* text : m_strings)
        menu->AddItem(*text, command != 0 ? new BMessage(command) : nullptr);
}
