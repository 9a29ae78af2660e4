/*
 * Keeps the process's list of windows and passes cursor calls on to the display, if one is set.
 * The list changes only under its mutex, and readers work on a copy, so the mutex is not held
 * while a window is asked or quit. Each entry pairs the window with a messenger for its looper,
 * through which `QuitWindows` finds the port before it touches the window.
 */
#include "platform/app/BApplication.h"

#include "platform/app/LooperPort.h"

// The two differ only so that no linker folds them into one address.
const uchar B_HAND_CURSOR[68] = {16, 1, 2, 2};
const uchar B_I_BEAM_CURSOR[68] = {16, 1, 8, 8};

namespace {

struct OpenWindow {
    BWindow* window;
    BMessenger looper;
};

struct WindowList {
    std::mutex mutex;
    std::vector<OpenWindow> windows;
};

// Never destroyed, since threads may outlive main.
WindowList& TheList() {
    static auto* list = new WindowList;
    return *list;
}

std::vector<OpenWindow> OpenWindows() {
    const std::lock_guard lock(TheList().mutex);
    return TheList().windows;
}

std::atomic<CursorDisplay*> cursorDisplay = nullptr;

} // namespace

int32 BApplication::CountWindows() {
    return static_cast<int32>(OpenWindows().size());
}

BWindow* BApplication::WindowAt(int32 index) {
    // The range check and the access use the same copy, so a window that closes meanwhile cannot
    // make the index invalid.
    const std::vector<OpenWindow> windows = OpenWindows();
    return index >= 0 && index < std::ssize(windows) ? windows[index].window : nullptr;
}

void BApplication::RegisterWindow(BWindow* window, BLooper* looper) {
    const BMessenger address(looper);
    const std::lock_guard lock(TheList().mutex);
    TheList().windows.push_back({window, address});
}

void BApplication::UnregisterWindow(BWindow* window) {
    const std::lock_guard lock(TheList().mutex);
    std::erase_if(TheList().windows,
                  [window](const OpenWindow& open) { return open.window == window; });
}

bool BApplication::QuitWindows(bool ask, const BWindow* spared) {
    for (const OpenWindow& open : OpenWindows()) {
        // A window that was never run belongs to whoever made it, and not to the user.
        const auto port = LooperPort::Find(open.looper);
        // Locking is the last test, so a window skipped for another reason is not left locked.
        // Every path below gives the lock back.
        if (open.window == spared || !port || !port->IsRunning() || !port->Locker().Lock())
            continue;
        if (ask && !port->Looper()->QuitRequested()) {
            port->Locker().Unlock();
            return false;
        }
        // The window may have quit by itself while it was asked.
        if (port->Locker().IsLocked())
            port->Looper()->Quit();
        port->Locker().Unlock();
    }
    return true;
}

void BApplication::SetCursorDisplay(CursorDisplay* display) {
    cursorDisplay = display;
}

void BApplication::SetCursor(const void* cursor) {
    // Read once, so that the pointer tested is the one called even if another thread replaces it.
    if (CursorDisplay* display = cursorDisplay)
        display->SetCursor(cursor);
}

void BApplication::ShowCursor() {
    SetCursorHidden(false);
}

void BApplication::HideCursor() {
    SetCursorHidden(true);
}

void BApplication::SetCursorHidden(bool hidden) {
    // Recorded even without a display, so `IsCursorHidden` tells the last request.
    m_cursorHidden = hidden;
    if (CursorDisplay* display = cursorDisplay)
        display->SetCursorHidden(hidden);
}

void BApplication::ObscureCursor() {
    if (CursorDisplay* display = cursorDisplay)
        display->ObscureCursor();
}
