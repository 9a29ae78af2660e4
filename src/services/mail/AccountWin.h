#pragma once

#include "toolkit/shell/LibWindow.h"

class BButton;
class EmailTable;
class pimContact;
class pimEmailAccountList;

/// Lets the user choose which of a contact's addresses to write to. It hides, and is used again.
class AccountWin : public LibWindow {
public:
    explicit AccountWin(const char* title);

    /// Locks the window, and keeps neither argument.
    void SetTo(const pimEmailAccountList& kinds, const pimContact* contact);
    void Selected();
    void Send();

    void MessageReceived(BMessage* message) override;
    bool QuitRequested() override;

private:
    EmailTable* m_table;
    BButton* m_sendButton;
};
