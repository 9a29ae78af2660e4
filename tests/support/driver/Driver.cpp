/*
 * Waits for the program's threads to come to rest, and finds, reads, changes and pictures its
 * windows between their work. WaitForQuiet is the base: WaitUntil repeats it between tests of a
 * condition, and Change ends with it. Inspect tries the window's lock at once and waits for rest
 * only when the lock is taken. Failures end the process through Fail, so callers need no error
 * paths.
 */
#include "support/driver/Driver.h"

#include "platform/app/BApplication.h"
#include "platform/display/DisplayThread.h"
#include "platform/display/InputState.h"
#include "platform/display/SimulatedDesktop.h"
#include "platform/support/BAutolock.h"

#include <cstdio>
#include <ranges>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#include <sanitizer/common_interface_defs.h>
#define TIDEWATER_STACK_TRACE 1
#endif

namespace driver {

namespace {

// In microseconds, so 2 ms.
constexpr bigtime_t kRecheckInterval = 2'000;
/// Long enough for a timer's message, which may come at any time, to be handled.
constexpr bigtime_t kLockPatience = 20'000;

// Searches depth first. The whole path is tried as a name, then its first part with the rest
// sought below that child, then the whole path deeper down. For "box/ok", "ok" may lie at any
// depth inside "box", and a failed branch does not end the search.
BView* FindAmongChildren(const auto* parent, const std::string& path) {
    const size_t slash = path.find('/');
    const std::string name = path.substr(0, slash);
    for (int32 i = 0; BView* child = parent->ChildAt(i); ++i) {
        if (child->Name() == path)
            return child;
        BView* found = nullptr;
        if (child->Name() == name)
            found = FindAmongChildren(child, path.substr(slash + 1));
        if (!found)
            found = FindAmongChildren(child, path);
        if (found)
            return found;
    }
    return nullptr;
}

} // namespace

// _exit runs no destructors or exit handlers, which could meet threads that still run. It does not
// flush stdout either, so that is done first.
void Fail(const std::string& reason) {
    std::fflush(stdout);
    std::fprintf(stderr, "window driver: %s\n", reason.c_str());
#ifdef TIDEWATER_STACK_TRACE
    // Which step of the test gave up, when a run on a busy machine fails where others pass.
    __sanitizer_print_stack_trace();
#endif
    _exit(1);
}

// Reads the activity count before waiting and again after a pass through the display thread. A
// changed count means that something ran meanwhile, so the round starts again. The deadline
// catches a program that rests briefly but keeps waking.
void WaitForQuiet() {
    const bigtime_t deadline = DeadlineAfter(kPatience);
    uint64 generation = 0;
    do {
        InputState::Get().WaitForWatcher();
        generation = ThreadActivity::Generation();
        if (!BLooper::WaitUntilAllQuiet(kPatience) || system_time() > deadline)
            Fail("the program does not come to rest");
        DisplayThread::Call([] {});
    } while (generation != ThreadActivity::Generation());
}

// The condition is tested before the clock, so even a timeout of 0 gives it one try.
bool WaitUntil(const std::function<bool()>& condition, bigtime_t timeout) {
    const bigtime_t deadline = DeadlineAfter(timeout);
    while (true) {
        WaitForQuiet();
        if (condition())
            return true;
        if (system_time() > deadline)
            return false;
        snooze(kRecheckInterval);
    }
}

void Inspect(BWindow* window, const std::function<void()>& reader) {
    if (!window)
        Fail("no such window");
    BAutolock lock(window, 0);
    if (lock.IsLocked()) {
        reader();
        return;
    }
    WaitForQuiet();
    // The reader runs whether or not this succeeds: after the wait, a thread that still keeps the
    // lock is waiting for the user.
    const BAutolock secondTry(window, kLockPatience);
    reader();
}

void Change(BWindow* window, const std::function<void()>& change) {
    BAutolock lock(window, kPatience);
    if (!lock.IsLocked())
        Fail("cannot lock the window");
    change();
    // Unlock before waiting, or the window's thread could not take its lock to handle what the
    // change set off.
    lock.Unlock();
    WaitForQuiet();
}

std::vector<BWindow*> ShownWindows() {
    WaitForQuiet();
    std::vector<BWindow*> windows;
    for (int32 i = 0; BWindow* window = BApplication::WindowAt(i); ++i) {
        if (!window->IsHidden())
            windows.push_back(window);
    }
    return windows;
}

// Goes backwards, so the newest of several windows with the same name wins.
BWindow* FindWindow(const std::string& name) {
    const std::vector<BWindow*> windows = ShownWindows();
    for (BWindow* window : windows | std::views::reverse) {
        bool matches = false;
        Inspect(window, [&] { matches = name == window->Name() || name == window->Title(); });
        if (matches)
            return window;
    }
    return nullptr;
}

BWindow* WaitForWindow(const std::string& name) {
    BWindow* window = nullptr;
    if (!WaitUntil([&] { return (window = FindWindow(name)) != nullptr; }))
        Fail("no such window: " + name);
    return window;
}

BView* FindView(BWindow* window, const std::string& path) {
    BView* view = nullptr;
    Inspect(window, [&] { view = FindAmongChildren(window, path); });
    return view;
}

// Reads the screen as it is now, without waiting first.
rgb_color ColorAt(Spot spot) {
    return SimulatedDesktop::ColorAt(spot.point);
}

void SavePng(BWindow* window, const std::string& path) {
    BRect area = window->Frame();
    for (const BWindow* other : ShownWindows()) {
        // Popups may reach past the window, so their frames, widened by one on each side, join the
        // area: 10 to 50 becomes 9 to 51.
        const bool popsUp =
            other->Look() == B_BORDERED_WINDOW_LOOK || other->Feel() == B_MENU_WINDOW_FEEL;
        if (popsUp)
            area = area | other->Frame().InsetByCopy(-1, -1);
    }
    SavePng(area, path);
}

void SavePng(BRect screenArea, const std::string& path) {
    WaitForQuiet();
    if (!SimulatedDesktop::SavePicture(screenArea, path))
        Fail("cannot write " + path);
}

// The messenger, not the pointer, tells whether the window still lives. When it has gone the lock
// fails and the pointer is not touched. Quit needs the lock and disposes of the window, so no
// unlock follows.
void WindowQuitter::operator()(BWindow* target) const {
    if (window.LockTargetWithTimeout(kPatience) == B_OK)
        target->Quit();
    WaitForQuiet();
}

OwnedWindow<> ShowInWindow(BView* view, BPoint where) {
    auto* window = new BWindow(view->Frame().OffsetToCopy(where), view->Name(), B_TITLED_WINDOW, 0);
    window->AddChild(view);
    return Show(window);
}

} // namespace driver
