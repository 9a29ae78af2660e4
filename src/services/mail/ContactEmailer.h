#pragma once

#include "toolkit/shell/WindowHandle.h"

class AccountWin;
class pimContact;
class pimEmailAccountList;

/// Finds out which of a contact's addresses to write to, and has the application start the mail.
class ContactEmailer {
public:
    virtual ~ContactEmailer() = default;

    /// True when the contact has no address and the user wants to enter one. It locks a window or
    /// waits for an answer, so pass copies and do not hold the store lock.
    [[nodiscard]] bool Send(const pimEmailAccountList& kinds, const pimContact* contact);

private:
    static void ShowChooser(const pimEmailAccountList& kinds, const pimContact* contact);

    static WindowHandle<AccountWin> _account_win;
};
