#pragma once

#include "platform/app/BMessenger.h"
#include "platform/interface/lists/BStringItem.h"
#include "toolkit/shell/LibWindow.h"

#include <deque>

class LibListView;
class LibStringList;

/// A small window without a title that offers a list of texts. It sends the chosen one to its
/// handler as "item", and hides then or when it stops being active. Its operations lock it
/// themselves.
class LibPopupList : public LibWindow {
public:
    static constexpr float kScrollBarRoom = 15;

    LibPopupList(BRect frame, const char* name, BHandler* handler, uint32 code);
    ~LibPopupList() override;

    /// The handler must belong to a looper, and may go away at any time.
    void SetHandler(BHandler* handler);
    void ClearItems();
    void AddItem(const char* text);
    /// Also selects the first item.
    void AddItems(const LibStringList& texts);
    /// Null selects the first item; a text that is not listed changes nothing.
    void SelectItem(const char* text);

    void MessageReceived(BMessage* message) override;
    void WindowActivated(bool active) override;

private:
    void SendChoice();

    BMessenger m_handler;
    LibListView* m_list;
    uint32 m_code;
    /// In the order of the list, which only borrows them.
    std::deque<BStringItem> m_items;
};
