#pragma once

#include "toolkit/shell/LibWindow.h"

/// A form for a name and one address. It is bound to no record, and no command opens it: contacts
/// are edited on the card.
class ContactEditWin : public LibWindow {
public:
    ContactEditWin();

    bool QuitRequested() override { return true; }
};
