#pragma once

#include "foundation/text/LibString.h"
#include "toolkit/shell/LibWindow.h"

class BCheckBox;
class LibTextView;

constexpr uint32 MSG_NEXT_TIP = 'ntip';
constexpr uint32 MSG_TIP_OK = 'tpok';

/// Shows the tips of a text file in turn. Each tip lies between two lines that begin with '#', and
/// the file's attribute "tip" holds the number of the next. OK hides the window and posts
/// `MSG_TIP_CLOSED` with "show" to the application.
class TipOfDayWin : public LibWindow {
public:
    TipOfDayWin();

    void SetTipsPath(const char* path) { m_path = path; }
    void NextTip();

    bool ShowNextTime() const;
    void SetShowNextTime(bool show);

    void MessageReceived(BMessage* message) override;
    bool QuitRequested() override;

private:
    void Confirm();

    LibTextView* m_text;
    BCheckBox* m_showNextTime;
    LibString m_path;
};
