/*
 * Compares the text before and after each key and posts the entry's command to the window if it
 * differs; an edit made by a command posts without comparing.
 */
#include "preferences/PanelTextEntry.h"

#include "platform/interface/BWindow.h"
#include "toolkit/entry/LibEditFrame.h"

#include <string>

PanelTextEntry::PanelTextEntry(BPoint leftTop, const Layout& layout, uint32 command)
    : LibEditEntry(leftTop, layout.width, layout.name), m_command(command) {
    SetMaxChars(layout.maxChars);
}

PanelTextEntry* PanelTextEntry::AddTo(BView* parent, BPoint leftTop, const Layout& layout,
                                      uint32 command) {
    auto* entry = new PanelTextEntry(leftTop, layout, command);
    parent->AddChild(new LibEditFrame(entry, layout.frameName, layout.label, layout.divider));
    return entry;
}

void PanelTextEntry::KeyDown(const char* bytes, int32 numBytes) {
    // A copy, since the key may change the buffer behind Text(). A cursor key leaves the text
    // equal and posts nothing.
    const std::string before = Text();
    LibEditEntry::KeyDown(bytes, numBytes);
    if (before != Text())
        Window()->PostMessage(m_command);
}

void PanelTextEntry::EditedByCommand() {
    LibEditEntry::EditedByCommand();
    Window()->PostMessage(m_command);
}
