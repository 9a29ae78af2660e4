#pragma once

#include "platform/interface/BWindow.h"

/// The base of every window: placement on the screen, `Show` and `Hide` that do not count, and
/// context help on Shift+F1. Subclasses pass the messages they don't handle to this class.
class LibWindow : public BWindow {
public:
    /// Row by row.
    enum ScreenPosition {
        kTopLeft,
        kTopCenter,
        kTopRight,
        kMiddleLeft,
        kCenter,
        kMiddleRight,
        kBottomLeft,
        kBottomCenter,
        kBottomRight,
    };

    LibWindow(BRect frame, const char* title, window_look look, window_feel feel, uint32 flags,
              uint32 workspaces = B_CURRENT_WORKSPACE);

    void MessageReceived(BMessage* message) override;
    /// Keeps the window's place in proportion to the screen.
    void ScreenChanged(BRect screenFrame, color_space space) override;
    void Show() override;
    void Hide() override;

    /// Lets a window add data of its own to the help request for a view; true when it did.
    virtual bool InsertHelpRequest(BView* view, BMessage& inserts) { return false; }

    /// Places the window on the main screen or else around `relativeTo`, and then within the
    /// screen.
    void SetPosition(ScreenPosition where, const BWindow* relativeTo = nullptr);
    /// Shows and activates the window on the current workspace. Any thread may call it.
    void Pop();

private:
    void RequestHelp();

    BRect m_screenFrame;
};

/// Shows and activates a window, which may be null.
void LibPopWindow(BWindow* window);
