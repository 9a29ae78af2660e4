#pragma once

#include "platform/app/BMessenger.h"
#include "platform/interface/lists/BStringItem.h"
#include "toolkit/shell/LibWindow.h"

#include <deque>

class BListView;

constexpr uint32 MSG_PROPERTY_TYPE_PICKED = 'psel';

/// Asks for the type of a new property, and answers with `MSG_PROPERTY_TYPE_CHOSEN`. It never
/// closes itself: the receiver does that.
class PropertySelectionWindow : public LibWindow {
public:
    explicit PropertySelectionWindow(BLooper* receiver);

    void MessageReceived(BMessage* message) override;
    bool QuitRequested() override;

private:
    void ReportChoice();

    BListView* m_list;
    std::deque<BStringItem> m_rows;
    BMessenger m_receiver;
};
