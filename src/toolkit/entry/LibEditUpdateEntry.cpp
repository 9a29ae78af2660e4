/*
 * Posts the configured command to the entry's window whenever ValueChanged is called, and does
 * nothing when the command is 0 or the entry is in no window. Posting only queues the message, so
 * the window handles it after the current one.
 */
#include "toolkit/entry/LibEditUpdateEntry.h"

#include "platform/interface/BWindow.h"

LibEditUpdateEntry::LibEditUpdateEntry(BRect frame, const char* name, uint32 updateCommand,
                                       uint32 resizingMode)
    : LibEditEntry(frame, name, resizingMode), m_updateCommand(updateCommand) {}

LibEditUpdateEntry::LibEditUpdateEntry(BPoint leftTop, float width, const char* name,
                                       uint32 updateCommand, uint32 resizingMode)
    : LibEditUpdateEntry(FrameAt(leftTop, width), name, updateCommand, resizingMode) {}

void LibEditUpdateEntry::ValueChanged() {
    if (m_updateCommand != 0 && Window())
        Window()->PostMessage(m_updateCommand);
}
