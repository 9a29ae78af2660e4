#pragma once

#include "toolkit/shell/LibWindow.h"

class LibEditDate;
class SharedDateData;

constexpr uint32 MSG_GOTO_DATE_SHOW = 'swdt';

/// Asks for a date, and posts it to the target as `MSG_GOTO_DATE`. Closing only hides it.
class GotoDateWin : public LibWindow {
public:
    /// Reads and shows dates in the format of `dates`, and follows its changes.
    GotoDateWin(SharedDateData& dates, BLooper* target);
    ~GotoDateWin() override;

    void DateChange();
    void Apply();

    void MessageReceived(BMessage* message) override;
    bool QuitRequested() override;

private:
    SharedDateData& m_dates;
    BMessenger m_target;
    LibEditDate* m_date;
};
