/*
 * Turns calls by index or label into lookups on the menu inside the field. A lookup that fails
 * gives null or -1, and the step after it then does nothing. The menu's own mark is the one record
 * of the selection, so `Text` and `CurrentSelection` ask for it afresh. The arrow, Home and End
 * keys move the mark without opening the menu, and must send the item's message themselves because
 * marking sends none.
 */
#include "toolkit/widgets/menus/LibMenuField.h"

#include "platform/interface/BWindow.h"
#include "platform/interface/menus/BMenuBar.h"
#include "platform/interface/menus/BPopUpMenu.h"
#include "toolkit/widgets/menus/CommandMessage.h"
#include "toolkit/widgets/menus/qMenuItem.h"

#include <string>

LibMenuField::LibMenuField(BRect frame, const char* name, int32 fontSize, bool radio)
    : BMenuField(frame, name, nullptr, new BPopUpMenu("", radio, radio)) {
    // The pop-up and the bar that shows the choice have separate fonts, so both are set.
    if (fontSize != 0) {
        Menu()->SetFontSize(static_cast<float>(fontSize));
        MenuBar()->SetFontSize(static_cast<float>(fontSize));
    }
}

void LibMenuField::Add(const char* label, BMessage* message, int32 index) {
    auto* item = new qMenuItem(label, message);
    Menu()->AddItem(item, index < 0 ? CountItems() : index);
    // Gives a radio menu a choice from the start. The count is taken after the item went in, so 1
    // means the first; behind a leading separator it is 2 and nothing is marked.
    if (CountItems() == 1 && Menu()->IsRadioMode())
        item->SetMarked(true);
}

void LibMenuField::AddSeparatorItem() {
    Menu()->AddSeparatorItem();
}

void LibMenuField::SetTo(const BMessage* message, const char* field, uint32 command) {
    const char* label = nullptr;
    // Probes for the field before anything is cleared, so a message without it leaves the old
    // items in place.
    if (message->FindString(field, 0, &label) != B_OK)
        return;

    // A copy, because `Clear` deletes the item that owns the label.
    const std::string marked = Text();
    Clear();
    for (int32 index = 0; message->FindString(field, index, &label) == B_OK; ++index)
        Add(label, NewCommandMessage(command));
    // If the old label is gone this does nothing, and a radio menu keeps the mark that `Add` put
    // on its first item.
    SetText(marked.c_str());
}

void LibMenuField::Clear() {
    Menu()->RemoveItems(0, CountItems(), true);
}

BMenuItem* LibMenuField::RemoveItem(int32 index) {
    return Menu()->RemoveItem(index);
}

bool LibMenuField::RemoveItem(const char* label) {
    return Menu()->RemoveItems(IndexOf(label), 1, true);
}

void LibMenuField::Replace(const char* oldLabel, const char* newLabel) {
    if (BMenuItem* item = Menu()->FindItem(oldLabel))
        item->SetLabel(newLabel);
}

void LibMenuField::SetBitmap(const char* label, const char* resourceName) {
    // Separators are not a `qMenuItem`, so the cast passes them by.
    if (auto* item = dynamic_cast<qMenuItem*>(Menu()->FindItem(label)))
        item->SetBitmap(resourceName);
}

int32 LibMenuField::CountItems() const {
    return Menu()->CountItems();
}

BMenuItem* LibMenuField::ItemAt(int32 index) const {
    return Menu()->ItemAt(index);
}

int32 LibMenuField::IndexOf(const char* label) const {
    return Menu()->IndexOf(Menu()->FindItem(label));
}

bool LibMenuField::InMenu(const char* label) const {
    return Menu()->FindItem(label) != nullptr;
}

void LibMenuField::SetItem(int32 index) {
    if (BMenuItem* item = ItemAt(index))
        item->SetMarked(true);
}

void LibMenuField::SetText(const char* label) {
    SetMarked(label, true);
}

const char* LibMenuField::Text() const {
    const BMenuItem* item = Menu()->FindMarked();
    return item ? item->Label() : "";
}

int32 LibMenuField::CurrentSelection() const {
    return Menu()->IndexOf(Menu()->FindMarked());
}

bool LibMenuField::IsMarked(const char* label) const {
    const BMenuItem* item = Menu()->FindItem(label);
    return item && item->IsMarked();
}

void LibMenuField::SetMarked(const char* label, bool marked) {
    if (BMenuItem* item = Menu()->FindItem(label))
        item->SetMarked(marked);
}

void LibMenuField::ToggleMarked(const char* label) {
    SetMarked(label, !IsMarked(label));
}

void LibMenuField::MarkFirstEnabled() {
    for (int32 index = 0; BMenuItem* item = ItemAt(index); ++index) {
        // Unmarks the disabled items on the way and stops at the first enabled one. If none is
        // enabled, the whole menu ends up unmarked.
        item->SetMarked(item->IsEnabled());
        if (item->IsEnabled())
            return;
    }
}

bool LibMenuField::IsItemEnabled(int32 index) const {
    const BMenuItem* item = ItemAt(index);
    return item && item->IsEnabled();
}

bool LibMenuField::IsItemEnabled(const char* label) const {
    return IsItemEnabled(IndexOf(label));
}

void LibMenuField::SetEnableItem(int32 index, bool enabled) {
    if (BMenuItem* item = ItemAt(index))
        item->SetEnabled(enabled);
}

void LibMenuField::SetEnableItem(const char* label, bool enabled) {
    SetEnableItem(IndexOf(label), enabled);
}

void LibMenuField::SetEnableAll(bool enabled) {
    for (int32 index = 0; index < CountItems(); ++index)
        SetEnableItem(index, enabled);
}

void LibMenuField::KeyDown(const char* bytes, int32 numBytes) {
    const char key = bytes[0];
    if (key == B_UP_ARROW || key == B_DOWN_ARROW || key == B_HOME || key == B_END)
        ChooseByKey(key);
    else
        BMenuField::KeyDown(bytes, numBytes);
}

void LibMenuField::ChooseByKey(char key) {
    int32 index = CurrentSelection();
    // Without a marked item there is nothing to step from, and even Home and End do nothing.
    if (index < 0 || !IsEnabled())
        return;

    const int32 count = CountItems();
    const int32 step = key == B_DOWN_ARROW || key == B_HOME ? 1 : -1;
    // Home and End start just outside the list, so the first step lands on the first or the last
    // item.
    if (key == B_HOME)
        index = -1;
    else if (key == B_END)
        index = count;

    // One round at most, so a menu without enabled items ends the loop. Adding `count` keeps the
    // remainder from going negative: with 5 items, up from 0 gives (0 - 1 + 5) % 5 = 4, and End
    // gives (5 - 1 + 5) % 5 = 4.
    for (int32 tried = 0; tried < count; ++tried) {
        index = (index + step + count) % count;
        BMenuItem* item = ItemAt(index);
        // Separators are never enabled.
        if (!item->IsEnabled())
            continue;
        item->SetMarked(true);
        if (item->Message()) {
            BMessage copy(*item->Message());
            item->Messenger().SendMessage(&copy);
        }
        return;
    }
}
