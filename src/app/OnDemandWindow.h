#pragma once

#include "toolkit/shell/LibWindow.h"
#include "toolkit/shell/WindowHandle.h"

/// A window that is made on first use, with a thread of its own, in the middle of the screen, and
/// is then kept until the program ends. The holder's header need only declare the class:
///
///     m_findWindow.Pop();                                             // Makes it if need be.
///     m_dateWindow.Prepare([&](auto& w) { w.SetDate(date); }, this);  // The same, but hidden.
///     m_groupWindow.Use([](auto& w) { w.MakeEmpty(); });              // Only if it exists.
///
/// All of these lock the window, so never call them with the store lock held. The trailing
/// arguments are the constructor's.
template <typename Window>
class OnDemandWindow : public WindowHandle<Window> {
public:
    void Prepare(auto use, auto... arguments) {
        const auto make = [&] {
            auto* window = new Window(arguments...);
            window->SetPosition(LibWindow::kCenter);
            return window;
        };
        this->UseOrMake(make, use);
    }

    void Make(auto... arguments) {
        Prepare([](Window&) {}, arguments...);
    }

    void Pop(auto... arguments) {
        Prepare([](Window& window) { window.Pop(); }, arguments...);
    }

    void Hide() const {
        this->Use([](Window& window) { window.Hide(); });
    }
};
