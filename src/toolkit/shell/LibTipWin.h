#pragma once

#include "toolkit/shell/LibWindow.h"

class LibTipString;

/// The small yellow window that shows every tool tip.
class LibTipWin : public LibWindow {
public:
    LibTipWin();

    /// Sizes the window to the text: wrapped at `width`, or on one line when that is below 1.
    void SetText(const char* text, int32 width);
    void PopTo(BPoint where) { MoveTo(where); }

    void Hide() override;
    void WindowActivated(bool active) override;

private:
    LibTipString* m_text;
};
