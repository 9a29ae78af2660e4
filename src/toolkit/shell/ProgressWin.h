#pragma once

#include "toolkit/shell/LibWindow.h"

class BStatusBar;

/// The progress bar of a long import or export. Any thread may advance it; its owner quits it.
class ProgressWin : public LibWindow {
public:
    ProgressWin();

    /// Starts a phase, at 0.
    void SetRange(int maximum, const char* label);
    /// Names and counts the item that is being handled now. Cheap enough for every record.
    void Update(const char* text, float delta);

    void MessageReceived(BMessage* message) override;

private:
    void Repaint();

    BStatusBar* m_bar;
    bool m_holdsRepaints = false;
};
