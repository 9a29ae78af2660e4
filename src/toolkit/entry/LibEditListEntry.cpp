/*
 * Completes typed text from a borrowed list of choices, and shows that list in one popup window
 * shared by all entries. CheckChar notes whether the last key can extend the text, and
 * ValueChanged completes only then; the Down arrow, or the focus if so configured, drops the list.
 * The popup sends the choice back as a message, which TakeChoice turns into the entry's text and
 * an edit notice.
 */
#include "toolkit/entry/LibEditListEntry.h"

#include "foundation/text/LibStringList.h"
#include "platform/interface/BScreen.h"
#include "platform/support/BAutolock.h"
#include "toolkit/entry/LibPopupList.h"

#include <atomic>
#include <mutex>

namespace {

constexpr uint32 kItemChosen = 200;
constexpr float kListHeight = 100;
constexpr float kListGap = 3;

// Both stay null until SetItemsLock is called, and ItemsLock then does nothing.
std::atomic<bool (*)()> lockItems = nullptr;
std::atomic<void (*)()> unlockItems = nullptr;

class ItemsLock {
public:
    ItemsLock() {
        // The unlock function is remembered only after the lock was granted, so the destructor
        // releases exactly what was taken.
        if (const auto lock = lockItems.load(); lock && lock())
            m_unlock = unlockItems;
    }
    ItemsLock(const ItemsLock&) = delete;
    ItemsLock& operator=(const ItemsLock&) = delete;
    ~ItemsLock() {
        if (m_unlock)
            m_unlock();
    }

private:
    void (*m_unlock)() = nullptr;
};

/// One window serves all entries. It stays, hidden, until the application quits its windows.
LibPopupList* SharedListWindow() {
    static std::mutex mutex;
    static BMessenger _list_window;

    // Entries in different windows run in different threads; without the mutex two of them could
    // each create a list window.
    const std::lock_guard guard(mutex);
    // The messenger finds no target once the window has quit, and a new window is made then. A
    // plain pointer would dangle.
    if (BHandler* window = _list_window.Target())
        return static_cast<LibPopupList*>(window);
    const BRect frame(0, 0, kListHeight, kListHeight);
    auto* window = new LibPopupList(frame, "listentry", nullptr, kItemChosen);
    _list_window = BMessenger(window);
    window->Run();
    return window;
}

} // namespace

LibEditListEntry::LibEditListEntry(BRect frame, const char* name, uint32 resizingMode)
    : LibEditEntry(frame, name, resizingMode) {}

LibEditListEntry::LibEditListEntry(BPoint leftTop, float width, const char* name,
                                   uint32 resizingMode)
    : LibEditEntry(leftTop, width, name, resizingMode) {}

void LibEditListEntry::SetItemsLock(bool (*lock)(), void (*unlock)()) {
    // Stored before the lock, so that a thread which sees the new lock function also finds its
    // unlock function.
    unlockItems = unlock;
    lockItems = lock;
}

void LibEditListEntry::AddChoice(LibStringList& items, const char* text) {
    if (!text || !*text)
        return;
    // The search and the addition share one lock, or two entries could both add the same text.
    const ItemsLock lock;
    if (!items.InList(text))
        items.Add(text);
}

LibStringList LibEditListEntry::CopyOfItems() const {
    const ItemsLock lock;
    return m_items ? *m_items : LibStringList();
}

BRect LibEditListEntry::ListFrame() const {
    const BRect entry = ConvertToScreen(Bounds());
    // The extra width on the right holds the scroll bar, so the texts get the full width of the
    // entry.
    BRect list(entry.left, 0, entry.right + LibPopupList::kScrollBarRoom, kListHeight);
    list.OffsetBy(0, entry.bottom + kListGap);
    // On a screen that ends at 767, an entry from 700 to 720 would put the list at 723 to 823. It
    // goes above the entry instead, from 597 to 697.
    if (list.bottom > BScreen(Window()).Frame().bottom)
        list.OffsetTo(list.left, entry.top - kListGap - kListHeight);
    return list;
}

void LibEditListEntry::PopList() {
    if (Parent()) {
        BMessage notice(MSG_LIST_WILL_COVER);
        Parent()->MessageReceived(&notice);
    }
    if (!Window())
        return;

    // Copied, because a window's lock must not be asked for under the store lock.
    const LibStringList items = CopyOfItems();
    LibPopupList* list = SharedListWindow();
    // Held until the list is shown, so that no other entry can refill the shared window halfway.
    // The window's own operations lock it again, which a looper's lock permits.
    const BAutolock lock(list);
    // Locking fails if the window has quit since it was looked up.
    if (!lock.IsLocked())
        return;

    const BRect frame = ListFrame();
    list->SetWorkspaces(B_CURRENT_WORKSPACE);
    list->ResizeTo(frame.Width(), frame.Height());
    list->MoveTo(frame.LeftTop());
    list->SetHandler(this);
    list->ClearItems();
    list->AddItems(items);
    // AddItems has selected the first item, which stays selected if the entry's text is not in the
    // list.
    list->SelectItem(Text());
    list->Show();
}

void LibEditListEntry::MessageReceived(BMessage* message) {
    if (message->what == kItemChosen)
        TakeChoice(*message);
    else
        LibEditEntry::MessageReceived(message);
}

void LibEditListEntry::TakeChoice(const BMessage& message) {
    const char* item = nullptr;
    if (message.FindString("item", &item) != B_OK)
        return;
    SetText(item);
    m_chosen = true;
    PostEditChange();
}

bool LibEditListEntry::CheckChar(char& key) {
    // After a deletion, completing would put back the very characters that were removed.
    m_typed = key != B_BACKSPACE && key != B_DELETE;
    if (key != B_DOWN_ARROW)
        return true;
    PopList();
    return false;
}

void LibEditListEntry::EditedByCommand() {
    // Completing would bring back what was just cut or undone.
    m_typed = false;
    LibEditEntry::EditedByCommand();
}

void LibEditListEntry::ValueChanged() {
    const int32 typedLength = TextLength();
    // Text is completed only when the caret is at its end, not while something is inserted in the
    // middle.
    if (!m_typed || !m_items || typedLength == 0 || CaretOffset() != typedLength)
        return;

    const ItemsLock lock;
    if (const LibString* item = m_items->Find(Text(), true, typedLength)) {
        SetText(*item);
        // If "Be" finds "Beer", the text becomes "Beer" with positions 2 to 4 selected, so the
        // next typed key replaces the added part.
        Select(typedLength, TextLength());
        ScrollToSelection();
    }
}

bool LibEditListEntry::Validate() {
    if (m_items)
        AddChoice(*m_items, Text());
    return true;
}

void LibEditListEntry::MakeFocus(bool focused) {
    LibEditEntry::MakeFocus(focused);
    if (focused && m_popOnFocus)
        PopList();
}
