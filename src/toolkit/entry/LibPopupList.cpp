/*
 * Shows texts in a scrolling list and reports the chosen one. Invoking an item sends m_code to
 * this window, where SendChoice puts the item's text into a new message for the current handler
 * and hides the window. The strings live in m_items while the list view holds pointers to them, so
 * the two must be filled and emptied together.
 */
#include "toolkit/entry/LibPopupList.h"

#include "foundation/text/LibStringList.h"
#include "platform/interface/controls/BScrollView.h"
#include "platform/support/BAutolock.h"
#include "platform/support/BList.h"
#include "toolkit/widgets/lists/LibListView.h"

#include <algorithm>

namespace {

constexpr float kFontSize = 10;
constexpr uint32 kWindowFlags = B_NOT_MOVABLE | B_NOT_RESIZABLE | B_NOT_CLOSABLE | B_NOT_ZOOMABLE |
                                B_NOT_MINIMIZABLE | B_WILL_ACCEPT_FIRST_CLICK;

} // namespace

LibPopupList::LibPopupList(BRect frame, const char* name, BHandler* handler, uint32 code)
    : LibWindow(frame, name, B_BORDERED_WINDOW_LOOK, B_NORMAL_WINDOW_FEEL, kWindowFlags),
      m_handler(handler), m_code(code) {
    const BAutolock lock(this);
    BRect listFrame = Bounds();
    listFrame.right -= kScrollBarRoom;
    m_list = new LibListView(listFrame, "list");
    m_list->SetInvocationMessage(new BMessage(code));
    m_list->SetFontSize(kFontSize);
    AddChild(new BScrollView("scrool_view", m_list, B_FOLLOW_ALL, 0, false, true, B_NO_BORDER));
    m_list->MakeFocus(true);
}

LibPopupList::~LibPopupList() {
    // m_items is destroyed before the base class deletes the list view, which must not keep
    // pointers to it until then.
    m_list->MakeEmpty();
}

void LibPopupList::SetHandler(BHandler* handler) {
    const BAutolock lock(this);
    m_handler = BMessenger(handler);
}

void LibPopupList::ClearItems() {
    const BAutolock lock(this);
    // The list lets go of its pointers before the strings behind them are destroyed.
    m_list->MakeEmpty();
    m_items.clear();
}

void LibPopupList::AddItem(const char* text) {
    const BAutolock lock(this);
    // A deque leaves its elements in place when it grows at the end; a vector could move them and
    // break the list's pointers.
    m_list->AddItem(&m_items.emplace_back(text));
}

void LibPopupList::AddItems(const LibStringList& texts) {
    const BAutolock lock(this);
    BList added;
    // BList stores untyped pointers, so the address is converted to BListItem, the type the list
    // will read it back as, before the type is lost.
    for (const LibString* text : texts)
        added.AddItem(static_cast<BListItem*>(&m_items.emplace_back(*text)));
    m_list->AddList(&added);
    m_list->Select(0);
    m_list->MakeFocus(true);
}

void LibPopupList::SelectItem(const char* text) {
    const BAutolock lock(this);
    // A null text matches at once, which yields the first item.
    const auto found = std::ranges::find_if(m_items, [text](const BStringItem& item) {
        return !text || std::string_view(item.Text()) == text;
    });
    if (found != m_items.end())
        m_list->Select(m_list->IndexOf(&*found));
    m_list->ScrollToSelection();
}

void LibPopupList::MessageReceived(BMessage* message) {
    if (message->what == m_code)
        SendChoice();
    else
        LibWindow::MessageReceived(message);
}

void LibPopupList::SendChoice() {
    const auto* item = static_cast<BStringItem*>(m_list->ItemAt(m_list->CurrentSelection()));
    // Nothing may be selected, and an invocation that was still queued when the window hid must
    // not send a second choice.
    if (!item || IsHidden())
        return;
    BMessage choice(m_code);
    choice.AddString("item", item->Text());
    m_handler.SendMessage(&choice);
    // Not left to the handler, which may be gone.
    Hide();
}

void LibPopupList::WindowActivated(bool active) {
    if (!active)
        Hide();
}
