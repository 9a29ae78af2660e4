#pragma once

#include "platform/interface/BWindow.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

/// Works the program's windows as a person would, on the offscreen display. Call it from a thread
/// that runs no looper and holds no lock. Every action returns once the program has dealt with it.
/// What cannot be done, such as a click on a view that is not there, ends the test program.
namespace driver {

constexpr bigtime_t kPatience = 30'000'000;

[[noreturn]] void Fail(const std::string& reason);

/// Until every looper is idle or waits for the user: in a menu, at an alert or polling the mouse.
void WaitForQuiet();
/// For what depends on a timer, a thread of its own or another program.
[[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, bigtime_t timeout = kPatience);

/// Runs `reader` under the window's lock or, when the window's thread keeps the lock while it waits
/// for the user, beside that thread.
void Inspect(BWindow* window, const std::function<void()>& reader);
/// Runs `change` under the window's lock and waits for what follows from it.
void Change(BWindow* window, const std::function<void()>& change);

// Finding.
/// The newest window on the screen with this name or title; null when there is none.
BWindow* FindWindow(const std::string& name);
BWindow* WaitForWindow(const std::string& name);
/// Those on the screen, oldest first.
std::vector<BWindow*> ShownWindows();
/// A name, or names joined by slashes from an outer view to an inner one. Null when there is none.
BView* FindView(BWindow* window, const std::string& path);

/// The view must exist and be a `View`.
template <typename View = BView>
View* Get(BWindow* window, const std::string& path) {
    auto* view = dynamic_cast<View*>(FindView(window, path));
    if (!view)
        Fail("no such view: " + path);
    return view;
}

/// A point on the screen, given as the middle of a view or in a view's coordinates.
struct Spot {
    Spot(BView* view);
    Spot(BView* view, BPoint where);
    explicit Spot(BPoint screenPoint) : point(screenPoint) {}

    BPoint point;
};

// The mouse.
void MoveMouse(Spot spot);
void PressMouse(Spot spot, uint32 buttons = B_PRIMARY_MOUSE_BUTTON);
void ReleaseMouse();
/// Two of these are never a double click by "clicks", though a view that times them may think so.
void Click(Spot spot, uint32 buttons = B_PRIMARY_MOUSE_BUTTON, uint32 modifiers = 0);
void Click(BWindow* window, const std::string& path);
void DoubleClick(Spot spot, uint32 modifiers = 0);
void Drag(Spot from, Spot to, uint32 modifiers = 0);
/// Positive is downwards.
void TurnWheel(Spot spot, float notches);
void DropFiles(Spot spot, const std::vector<std::string>& paths, uint32 modifiers = 0);
void DropText(Spot spot, const std::string& text);
void ClickCloseBox(BWindow* window);

// Keys go to the active window.
void HoldModifiers(uint32 modifiers);
void PressKey(char key, uint32 modifiers = 0);
void PressFunctionKey(int32 key, uint32 modifiers = 0);
/// UTF-8; "\t" is Tab and "\n" is Enter.
void Type(const std::string& text);

// What the screen shows.
rgb_color ColorAt(Spot spot);
/// The window's content, and any menu or tip that is open, with whatever covers them.
void SavePng(BWindow* window, const std::string& path);
void SavePng(BRect screenArea, const std::string& path);

struct WindowQuitter {
    BMessenger window;
    void operator()(BWindow*) const;
};
/// Quits its window at the end of the scope, unless the window has quit by then.
template <typename Window = BWindow>
using OwnedWindow = std::unique_ptr<Window, WindowQuitter>;

/// Takes the window over and shows it.
template <typename Window>
OwnedWindow<Window> Show(Window* window) {
    OwnedWindow<Window> owned(window, {BMessenger(window)});
    window->Show();
    WaitForQuiet();
    return owned;
}

/// Shows the view, which must lie at the origin, in a window of its size.
OwnedWindow<> ShowInWindow(BView* view, BPoint where = {100, 100});

} // namespace driver
