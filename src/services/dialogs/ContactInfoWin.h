#pragma once

#include "toolkit/shell/LibWindow.h"

struct FormatContext;
class pimContact;
class pimInfoView;

/// Floats one contact's summary above the other windows. Closing hides it.
class ContactInfoWin : public LibWindow {
public:
    /// The summary shows its contact in the formats of `context`.
    explicit ContactInfoWin(const FormatContext& context);

    /// Keeps a copy of what it shows. The caller holds the window's lock and then the store lock.
    void SetContact(const pimContact* contact);

    bool QuitRequested() override;

private:
    pimInfoView* m_summary;
};
