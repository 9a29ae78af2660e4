/*
 * Shows the filter tabs and lets the user add, rename, remove, reorder and scroll them. Index 0 is
 * reserved for the fixed first tab, so dragging, moving and saving all start at 1. A rename stays
 * open in `m_entry` for the tab at `m_popupIndex` until `SaveEntry` closes it, which is why each
 * mouse press and the destructor begin with that call. Changes to the tabs end in `SaveState`,
 * which writes one name to a line for `GetState` to read.
 */
#include "contacts/TabListView.h"

#include <algorithm>
#include <cmath>

#include "contacts/ContactDisplayView.h"
#include "contacts/TabListItem.h"
#include "foundation/files/LibFile.h"
#include "model/settings/SettingsFolder.h"
#include "platform/interface/BWindow.h"
#include "platform/interface/Theme.h"
#include "platform/interface/menus/BMenuItem.h"
#include "platform/interface/menus/BPopUpMenu.h"
#include "platform/storage/FileContents.h"
#include "platform/support/Clock.h"
#include "platform/support/Threads.h"
#include "toolkit/entry/LibEditEntry.h"

namespace {

constexpr char kFileName[] = "ContactTabs";
/// A longer line of the file counts as several.
constexpr size_t kLongestLine = 39;
constexpr int32 kNameCharacters = 2;
constexpr int32 kTypedCharacters = 12;
constexpr float kFontSize = 10;

constexpr bigtime_t kMousePoll = 20'000;
constexpr bigtime_t kDragPatience = 900'000;
constexpr float kDragDistance = 4;
constexpr float kPixelsPerNotch = 48;

// Names from the file and from the edit entry pass through here. `AddTab` takes its name as it is,
// so "All" is not shortened.
LibString TabName(LibString text) {
    text.CharToIndex(kNameCharacters - 1);
    return text;
}

/// No text holds these bytes, and each stretch of them would become a nameless tab.
bool IsDamaged(std::string_view contents) {
    // The byte must be unsigned: the letters beyond ASCII are stored in bytes from 128 up, which
    // as signed values would be negative and count as damage. Tab and newline pass the test.
    return std::ranges::any_of(contents, [](unsigned char byte) { return byte < '\t'; });
}

} // namespace

TabListView::TabListView(BRect frame, const char* name)
    : BListView(frame, name, B_SINGLE_SELECTION_LIST, B_FOLLOW_ALL_SIDES) {
    SetViewColor(theme::kPanel);
    SetFontSize(kFontSize);
}

TabListView::~TabListView() {
    // Needs the items alive, as it renames one and saves them all. The list view does not delete
    // its items, so the loop does.
    SaveEntry();
    for (int32 index = 0; index < CountItems(); ++index)
        delete ItemAt(index);
}

void TabListView::AddTab(const char* name) {
    AddItem(new TabListItem(name));
}

TabListItem* TabListView::TabAt(int32 index) const {
    return static_cast<TabListItem*>(ItemAt(index));
}

// False asks the caller for the default tabs. A file that exists but cannot be loaded gives true,
// so no defaults take its place.
bool TabListView::GetState() {
    const BPath path = SettingsPath(kFileName);
    if (!LibExists(path.Path()))
        return false;
    std::string contents;
    if (LoadFile(path.Path(), &contents) != B_OK)
        return true;
    if (IsDamaged(contents))
        return false;

    // An empty line is a tab without a name, as "Add" makes it: "A\n\nB\n" gives "A", a nameless
    // tab and "B". A line of 50 bytes gives two tabs, from its first 39 bytes and the other 11.
    for (std::string_view rest = contents; !rest.empty();) {
        const std::string_view piece = rest.substr(0, kLongestLine);
        const size_t newline = piece.find('\n');
        AddTab(TabName(piece.substr(0, newline)));
        rest.remove_prefix(newline == std::string_view::npos ? piece.size() : newline + 1);
    }
    return true;
}

void TabListView::SaveState() {
    std::string contents;
    for (int32 index = 1; index < CountItems(); ++index)
        contents.append(TabAt(index)->Name().View()).push_back('\n');
    // After a failure the old file stands, and the next change tries again.
    (void)ReplaceFile(SettingsPath(kFileName).Path(), contents);
}

void TabListView::Popup(const BPoint& where) {
    m_popupIndex = IndexOf(where);
    if (m_popupIndex < 0)
        return;
    SelectTab(m_popupIndex);

    // The values double as menu positions, so they must follow the order of the labels below.
    enum Choice { kAdd, kEdit, kRemove, kMoveToTop, kMoveToBottom };
    const bool fixed = TabAt(m_popupIndex)->Name() == ContactDisplayView::kAll;
    BPopUpMenu menu("popup", false, false);
    for (const char* label : {"Add", "Edit", "Remove", "Move To Top", "Move To Bottom"}) {
        auto* item = new BMenuItem(label, nullptr);
        // Before an item is added, the count equals its position. "Add" is therefore enabled on
        // any tab, and the others only on tabs that are not fixed.
        item->SetEnabled(menu.CountItems() == kAdd || !fixed);
        menu.AddItem(item);
    }

    switch (menu.IndexOf(menu.Go(ConvertToScreen(where)))) {
    case kAdd:
        AddTab("");
        break;
    case kEdit:
        // Returns without saving, since the name is not known until `SaveEntry` runs.
        return EditTab();
    case kRemove:
        delete RemoveItem(m_popupIndex);
        break;
    case kMoveToTop:
        MoveItem(m_popupIndex, 1);
        break;
    case kMoveToBottom:
        MoveItem(m_popupIndex, CountItems() - 1);
        break;
    // A menu closed without a choice ends here, with nothing to save.
    default:
        return;
    }
    SaveState();
}

void TabListView::SelectTab(int32 index) {
    // A renamed tab is selected already, and its new name is still to be applied.
    if (IsItemSelected(index))
        Invoke(SelectionMessage());
    else
        Select(index);
}

void TabListView::EditTab() {
    ScrollToSelection();
    // Taken after the scrolling, when the tab is in view for the entry to cover.
    BRect frame = ItemFrame(m_popupIndex).InsetByCopy(2, 2);
    frame.bottom += 1;
    m_entry = new LibEditEntry(frame, "edit");
    m_entry->SetFontSize(kFontSize);
    m_entry->SetMaxChars(kTypedCharacters, 'W');
    m_entry->SetText(TabAt(m_popupIndex)->Name().String());
    AddChild(m_entry);
    m_entry->MakeFocus(true);
    m_entry->SelectAll();
}

void TabListView::SaveEntry() {
    // Clears the member first, so a further call finds no entry. The entry is taken out of the
    // view before the pointer destroys it at the end of the function.
    const std::unique_ptr<LibEditEntry> entry(std::exchange(m_entry, nullptr));
    if (!entry)
        return;
    TabAt(m_popupIndex)->SetName(TabName(entry->Text()));
    RemoveChild(entry.get());
    InvalidateItem(m_popupIndex);
    SaveState();
}

void TabListView::MouseDown(BPoint where) {
    SaveEntry();
    const int32 buttons = Window()->CurrentMessage()->FindInt32("buttons");
    if (buttons & (B_SECONDARY_MOUSE_BUTTON | B_TERTIARY_MOUSE_BUTTON))
        return Popup(where);

    const int32 index = IndexOf(where);
    // Index 0 cannot be dragged, and a press below the last tab gives a negative index.
    if (index > 0 && WaitForDrag(where))
        return DragTab(index);
    if (index >= 0)
        SelectTab(index);
    BListView::MouseDown(where);
}

// Tells a drag from a click by polling every 20 ms for up to 0.9 s. The pointer must move more
// than 4 pixels vertically with a button down: from 50, a move to 54 is not enough and one to 55
// is. Letting go or holding still makes it a click.
bool TabListView::WaitForDrag(BPoint start) {
    const bigtime_t deadline = system_time() + kDragPatience;
    while (true) {
        BPoint pointer;
        uint32 buttons = 0;
        GetMouse(&pointer, &buttons);
        if (buttons != 0 && std::abs(pointer.y - start.y) > kDragDistance)
            return true;
        if (buttons == 0 || system_time() > deadline)
            return false;
        snooze(kMousePoll);
    }
}

void TabListView::DragTab(int32 index) {
    Select(index);
    BeginRectTracking(ItemFrame(index));
    while (true) {
        BPoint pointer;
        uint32 buttons = 0;
        GetMouse(&pointer, &buttons);
        if (buttons == 0 || !Bounds().Contains(pointer))
            break;
        // The tab moves as soon as the pointer enters another one, and `index` follows it: from 3
        // to 5, the exchange passes 3 as the source and leaves 5 in `index`. A target of 0 is
        // refused, which keeps the first tab in place.
        if (const int32 target = IndexOf(pointer); target > 0 && target != index)
            MoveItem(std::exchange(index, target), target);
        snooze(kMousePoll);
    }
    EndRectTracking();
    SelectTab(index);
    // Saves once, after the drag, and not at each step.
    SaveState();
}

void TabListView::MessageReceived(BMessage* message) {
    if (message->what == B_MOUSE_WHEEL_CHANGED)
        TurnWheel(message->FindFloat("delta_y"));
    else
        BListView::MessageReceived(message);
}

// There are more tabs than most windows have room for, and no scroll bar to reach them by.
void TabListView::TurnWheel(float notches) {
    // A rectangle's height is one less than its rows of pixels, hence the 1. Content of 795 in a
    // view of height 299 gives 495, so a notch down from 480 stops at 495 and not at 528. A short
    // list would give a negative limit, which `std::clamp` must not receive as its upper bound.
    const float last = std::max(ContentHeight() - Bounds().Height() - 1, 0.0f);
    ScrollTo(0, std::clamp(Bounds().top + notches * kPixelsPerNotch, 0.0f, last));
}
