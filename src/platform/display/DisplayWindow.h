#pragma once

#include "platform/display/WindowState.h"

#include <memory>

class BMessenger;
class ImageCanvas;
struct WindowLink;

/// A window's handle on its counterpart on the desktop. No call waits for the display thread.
class DisplayWindow {
public:
    /// Input and news of the desktop are sent to `owner`.
    explicit DisplayWindow(const BMessenger& owner);
    ~DisplayWindow();
    DisplayWindow(const DisplayWindow&) = delete;
    DisplayWindow& operator=(const DisplayWindow&) = delete;

    void Apply(const WindowState& state);
    void Activate(bool active);
    /// Copies that part of the canvas to the screen, so that later painting does not show half
    /// done.
    void Present(const ImageCanvas& canvas, BRect area);

private:
    std::shared_ptr<WindowLink> m_link;
    bool m_everShown = false;
};
