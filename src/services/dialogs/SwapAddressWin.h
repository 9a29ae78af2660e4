#pragma once

#include "platform/app/BMessenger.h"
#include "toolkit/shell/LibWindow.h"

class LibMenuButton;

/// Asks for two kinds of address, and posts their positions to the target as "to" and "from" of
/// `MSG_SWAP_ADDRESSES`. It hides instead of closing. Callers hold its lock.
class SwapAddressWin : public LibWindow {
public:
    explicit SwapAddressWin(BLooper* target);

    void ClearAddresses();
    /// `select` makes it the first of the two choices.
    void AddAddress(const char* name, bool select);
    /// Keeps the second choice apart from the first.
    void SwapSelected();
    /// The first choice is disabled in the second menu, so there is nothing to put right.
    void WithSelected() {}
    void Apply();

    void MessageReceived(BMessage* message) override;
    bool QuitRequested() override;

private:
    LibMenuButton* m_swapMenu;
    LibMenuButton* m_withMenu;
    BMessenger m_target;
    int32 m_disabledIndex = -1;
};
