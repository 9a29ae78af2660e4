/*
 * Runs a menu of names followed by a separator and four actions, and swaps it for a text entry
 * while a name is typed. Picking an item posts a command that comes back to `MessageReceived`; a
 * name then becomes the current one, and an action changes the items through the virtual methods.
 * `m_currentIndex` remembers the name while the menu's mark sits on an action, so the actions
 * finish with `SetLastItem` to put the mark back. Names must come first and `AppendActions` last,
 * since `IsName` counts from the end.
 */
#include "toolkit/widgets/menus/qMenuEdit.h"

#include "platform/interface/BWindow.h"
#include "platform/interface/menus/BMenuItem.h"
#include "toolkit/entry/LibEditEntry.h"
#include "toolkit/entry/LibEditFrame.h"
#include "toolkit/shell/MessageBoxes.h"
#include "toolkit/shell/ShellCommands.h"
#include "toolkit/widgets/buttons/LibPictureButton.h"
#include "toolkit/widgets/menus/LibMenuButton.h"

#include <algorithm>
#include <cmath>

namespace {

// The pointer to member says which field of `Commands` holds the command, so the table can be
// constant although each menu brings its own numbers.
struct Action {
    const char* label;
    uint32 qMenuEdit::Commands::*command;
    bool needsItem;
};

constexpr Action kActions[] = {
    {"New", &qMenuEdit::Commands::add, false},
    {"Rename", &qMenuEdit::Commands::rename, true},
    {"Remove", &qMenuEdit::Commands::remove, true},
    {"Duplicate", &qMenuEdit::Commands::duplicate, true},
};

/// The separator and the actions.
constexpr auto kTrailingItems = static_cast<int32>(std::size(kActions)) + 1;
constexpr int32 kButtonSize = 16;
constexpr float kLabelSize = 12;

// Measures in bold at the size the captions get, rounded up so that the divider never cuts the
// text.
float LabelWidth(const char* label) {
    BFont font(be_bold_font);
    font.SetSize(kLabelSize);
    return std::ceil(font.StringWidth(label));
}

// `Hide` and `Show` nest, so a second `Hide` would need a second `Show`; acting on a change alone
// prevents that. Passing the view itself to `IsHidden` leaves hidden parents out of the answer.
void SetShown(BView* view, bool shown) {
    if (shown && view->IsHidden(view))
        view->Show();
    else if (!shown && !view->IsHidden(view))
        view->Hide();
}

/// Enter confirms the name and spares the window's default button. An edit command would not do,
/// since it is also posted when the entry is put away. Escape abandons the name, as the cross
/// does, rather than leave the window.
class NameEntry : public LibEditEntry {
public:
    NameEntry(BPoint leftTop, float width, uint32 confirmCommand, uint32 cancelCommand)
        : LibEditEntry(leftTop, width, "text"), m_confirmCommand(confirmCommand),
          m_cancelCommand(cancelCommand) {}

    bool TakesEnterKey() const override { return true; }

    void KeyDown(const char* bytes, int32 numBytes) override {
        if (bytes[0] == B_ENTER)
            Window()->PostMessage(m_confirmCommand);
        else if (bytes[0] == B_ESCAPE)
            Window()->PostMessage(m_cancelCommand);
        else
            LibEditEntry::KeyDown(bytes, numBytes);
    }

private:
    uint32 m_confirmCommand;
    uint32 m_cancelCommand;
};

} // namespace

qMenuEdit::qMenuEdit(BRect frame, const char* name, const char* label, const Commands& commands,
                     const char* checkTip, const char* cancelTip, int32 maxNameLength)
    : BView(frame, name, B_FOLLOW_LEFT | B_FOLLOW_TOP, B_WILL_DRAW), m_commands(commands) {
    SetViewColor(theme::kPanel);
    // For a frame 300 wide and a label of 60, the room is 240, the divider 75 and the menu 225,
    // which ends at 300. The entry starts at 76 and is 182 wide, which leaves 42 for the two
    // buttons.
    const float labelWidth = LabelWidth(label);
    const float room = frame.Width() - labelWidth;

    const float divider = labelWidth + 15;
    m_menu = new LibMenuButton(B_ORIGIN, "templates", label, divider, room - 15);
    AddChild(m_menu);

    // The entry, its colon and its buttons cover the menu's span, so nothing jumps as they swap.
    m_entry = new NameEntry(BPoint(divider + 1, 5), room - 58, commands.confirm, commands.cancel);
    m_entry->SetMaxChars(maxNameLength, 'W');
    m_entryFrame = new LibEditFrame(m_entry, "frame", label, divider - 1);
    // The label keeps its size when the entry takes the menu's place.
    for (const char* caption : {"prefix", "colon"}) {
        if (BView* view = m_entryFrame->FindView(caption))
            view->SetFontSize(kLabelSize);
    }
    AddChild(m_entryFrame);

    m_check = AddButton(m_entryFrame->Frame().right + 3, "check", "QF:CHECK_IMAGE",
                        commands.confirm, checkTip);
    m_cancel = AddButton(m_check->Frame().right + 2, "cancel", "QF:CANCEL_IMAGE", commands.cancel,
                         cancelTip);
    ShowEntry(false);
    // The subclass is not constructed yet, so a call to `BuildList` here would not reach its
    // override; the menu starts with the actions alone.
    AppendActions();
}

LibPictureButton* qMenuEdit::AddButton(float left, const char* name, const char* image,
                                       uint32 command, const char* tip) {
    auto* button = new LibPictureButton(BPoint(left, m_entryFrame->Frame().top + 2), kButtonSize,
                                        kButtonSize, name, image, command);
    button->AddTip(MSG_SHOW_TIP, tip);
    AddChild(button);
    return button;
}

void qMenuEdit::AddItem(const char* name) {
    // The names share one command; `TakeSelection` reads from the mark which of them was chosen.
    m_menu->AddItem(name, new BMessage(m_commands.select));
}

void qMenuEdit::AppendActions() {
    // Counted before the separator goes in, while the menu holds names alone. Without names just
    // "New" is enabled.
    const bool hasItems = m_menu->CountItems() > 0;
    m_menu->AddSeparatorItem();
    for (const Action& action : kActions) {
        m_menu->AddItem(action.label, new BMessage(m_commands.*action.command));
        m_menu->SetEnableItem(m_menu->CountItems() - 1, hasItems || !action.needsItem);
    }
    if (!hasItems)
        m_currentIndex = -1;
}

bool qMenuEdit::IsName(int32 index) const {
    // With 3 names the menu has 3 + 5 = 8 items: 0 to 2 are names, 3 is the separator and 4 to 7
    // are the actions. This holds only once `AppendActions` has run.
    return index >= 0 && index < m_menu->CountItems() - kTrailingItems;
}

LibString qMenuEdit::NameAt(int32 index) const {
    return IsName(index) ? m_menu->MenuField()->ItemAt(index)->Label() : "";
}

bool qMenuEdit::IsReservedName(const LibString& name) {
    return std::ranges::any_of(kActions,
                               [&](const Action& action) { return name == action.label; });
}

void qMenuEdit::SetItem(const char* name) {
    m_menu->SetText(name);
    m_previousIndex = m_currentIndex;
    m_currentIndex = m_menu->IndexOf(name);
    ItemSelected(name, m_currentIndex);
}

void qMenuEdit::SelectItem(int32 index) {
    if (!IsName(index))
        return;
    m_menu->SetItem(index);
    m_previousIndex = m_currentIndex;
    // `m_currentIndex` still has the old value during this call, unlike in `SetItem` and
    // `TakeSelection`, so an override should use the index it is given.
    ItemSelected(NameAt(index), index);
    m_currentIndex = index;
}

void qMenuEdit::SetLastItem() {
    // If the last of 3 names was current and is removed, index 2 is no longer a name and the first
    // is taken. With no names left, the mark is just lifted from the action.
    if (IsName(0))
        SelectItem(IsName(m_currentIndex) ? m_currentIndex : 0);
    else
        m_menu->MenuField()->SetMarked(m_menu->Text(), false);
}

void qMenuEdit::ShowEntry(bool show) {
    SetShown(m_menu, !show);
    SetShown(m_entryFrame, show);
    SetShown(m_check, show);
    SetShown(m_cancel, show);
}

void qMenuEdit::EditItem() {
    ShowEntry(true);
    m_entry->SetText(m_editMode == m_commands.rename ? NameAt(m_currentIndex).String() : "");
    m_entry->MakeFocus(true);
    m_entry->SelectAll();
}

void qMenuEdit::ConfirmEdit() {
    LibString name(m_entry->Text());
    name.StripLeadingSpaces();
    name.StripTrailingSpaces();
    // This refusal and the next return before `CancelEdit`, so the entry stays open for another
    // try.
    if (name.IsEmpty())
        return LibError("Please enter a name for the item.");
    if (IsReservedName(name)) {
        return LibInfoNoWait("The item name '%s' is reserved.  Please enter a different name.",
                             name.String());
    }

    // A name that is already taken changes nothing in either mode, but the edit still ends.
    if (m_editMode == m_commands.rename) {
        RenameCurrent(name);
    } else if (!ItemExists(name)) {
        // The subclass must store the name here, because `BuildList` then reads its names again.
        NewItemAdded(name);
        BuildList();
    }
    SetLastItem();
    CancelEdit();
}

void qMenuEdit::CancelEdit() {
    ShowEntry(false);
}

void qMenuEdit::BeginEdit(uint32 mode) {
    // Set first, since `EditItem` reads it to choose between the current name and an empty text.
    m_editMode = mode;
    EditItem();
    // The menu has marked the action.
    SetLastItem();
}

void qMenuEdit::RenameCurrent(const LibString& name) {
    const LibString oldName = NameAt(m_currentIndex);
    // The unchanged name is tested before `ItemExists`, which could find the item itself and
    // complain to the user.
    if (!IsName(m_currentIndex) || name == oldName || ItemExists(name))
        return;
    if (ItemRenamed(oldName, name))
        m_menu->ReplaceItem(oldName, name);
}

void qMenuEdit::RemoveCurrent() {
    if (IsName(m_currentIndex) && ItemRemoved(NameAt(m_currentIndex), m_currentIndex))
        BuildList();
    SetLastItem();
}

void qMenuEdit::DuplicateCurrent() {
    if (IsName(m_currentIndex)) {
        DuplicateItem(NameAt(m_currentIndex), m_currentIndex);
        BuildList();
    }
    SetLastItem();
}

void qMenuEdit::TakeSelection() {
    // The mark may have moved on to an action since the message was sent.
    if (!IsName(m_menu->CurrentSelection()))
        return;
    // Saved before it is overwritten, so `ItemSelected` can tell which name was left.
    m_previousIndex = m_currentIndex;
    m_currentIndex = m_menu->CurrentSelection();
    ItemSelected(NameAt(m_currentIndex), m_currentIndex);
}

void qMenuEdit::MessageReceived(BMessage* message) {
    // The commands are set at run time, which rules out a switch.
    const uint32 command = message->what;
    if (command == m_commands.add || command == m_commands.rename)
        BeginEdit(command);
    else if (command == m_commands.remove)
        RemoveCurrent();
    else if (command == m_commands.duplicate)
        DuplicateCurrent();
    else if (command == m_commands.select)
        TakeSelection();
    else if (command == m_commands.confirm)
        ConfirmEdit();
    else if (command == m_commands.cancel)
        CancelEdit();
    else
        BView::MessageReceived(message);
}
