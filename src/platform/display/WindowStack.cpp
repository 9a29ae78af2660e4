/*
 * Keeps the program's native windows in one owning list and two lists of the shown ones, by order
 * of showing and of raising. Showing, hiding and activating edit these lists, and the desktop's
 * focus reports come in through `FocusChanged`. Both ways end in `SetActive`, which tells the
 * windows concerned. Offscreen no focus reports are connected, so `Activate` sets the active
 * window itself.
 */
#include "platform/display/WindowStack.h"

#include "platform/display/Desktop.h"
#include "platform/display/InputRouter.h"
#include "platform/display/NativeWindow.h"
#include "platform/display/ProgramIcon.h"

#include <QGuiApplication>
#include <QIcon>
#include <QPainter>

#include <algorithm>
#include <ranges>

namespace {

constexpr QRgb kGround = qRgb(208, 214, 222);

// Menus and other windows that take no focus lie in layer 2, normal windows with a title bar in 0,
// and the rest between them. A normal window with `B_BORDERED_WINDOW_LOOK` that takes focus is
// thus in 1.
int Layer(const NativeWindow* window) {
    const WindowState& state = window->State();
    if (!state.TakesFocus())
        return 2;
    return state.feel == B_NORMAL_WINDOW_FEEL && state.HasTitleBar() ? 0 : 1;
}

void SendActivation(const NativeWindow* window, bool active) {
    if (!window)
        return;
    BMessage message(B_WINDOW_ACTIVATED);
    message.AddBool("active", active);
    window->Send(message);
}

} // namespace

WindowStack& WindowStack::Get() {
    static auto* const stack = new WindowStack;
    return *stack;
}

WindowStack::WindowStack() {
    if (!Desktop::IsOffscreen()) {
        QGuiApplication::setWindowIcon(ProgramIcon());
        QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged,
                         [this](QWindow* focus) { FocusChanged(focus); });
    }
}

WindowStack::~WindowStack() = default;

NativeWindow* WindowStack::Create(std::shared_ptr<WindowLink> link) {
    return m_windows.emplace_back(std::make_unique<NativeWindow>(std::move(link))).get();
}

// The window must come from `Create` and still be in the list, as the search result is used
// unchecked. Hiding it first takes it out of the other lists and out of `m_active`, which would
// otherwise keep a dangling pointer.
void WindowStack::Destroy(NativeWindow* window) {
    Hide(window);
    const auto found = std::ranges::find(m_windows, window, &std::unique_ptr<NativeWindow>::get);
    // Held until the function ends, so that the window is destroyed only after the list no longer
    // has it.
    const std::unique_ptr<NativeWindow> doomed = std::move(*found);
    m_windows.erase(found);
}

void WindowStack::Show(NativeWindow* window) {
    window->setTransientParent(OwnerFor(window));
    // Listed before it becomes visible, so that a focus report during `setVisible` already finds
    // it.
    m_shown.push_back(window);
    m_raised.push_back(window);
    window->setVisible(true);
    Activate(window);
}

// The window leaves `m_shown` before the activation is passed on; a modal window would otherwise
// still block its successor and get the activation back.
void WindowStack::Hide(NativeWindow* window) {
    std::erase(m_shown, window);
    std::erase(m_raised, window);
    InputRouter::Get().Forget(window);
    PassActivationOn(window);
    window->setVisible(false);
}

void WindowStack::Activate(NativeWindow* window) {
    if (!window->isVisible())
        return;
    // One step is enough: `Blocker` gives the modal window shown last, which has no blocker
    // itself.
    if (NativeWindow* blocker = Blocker(window))
        window = blocker;
    window->setWindowStates(window->windowStates() & ~Qt::WindowMinimized);
    window->raise();
    Raise(window);
    if (!window->State().TakesFocus())
        return;
    if (!Desktop::IsOffscreen())
        window->requestActivate();
    // On a desktop the focus report normally sets the active window later. No report follows when
    // the window has the focus already, so that case is settled here.
    if (Desktop::IsOffscreen() || QGuiApplication::focusWindow() == window)
        SetActive(window);
}

void WindowStack::PassActivationOn(const NativeWindow* window) {
    if (window != m_active)
        return;
    // The old window hears that it is inactive even when no other can take over.
    SetActive(nullptr);
    for (NativeWindow* other : m_raised | std::views::reverse) {
        if (other != window && other->State().TakesFocus() &&
            !(other->windowStates() & Qt::WindowMinimized)) {
            // A window that was hidden while it was gaining the focus leaves that focus where it
            // was, and then the desktop has no change to report.
            Activate(other);
            // Names the blocker where there is one, since `Activate` has gone to that window
            // instead. The return must follow, because `Activate` reorders the list that this loop
            // walks.
            SetActive(Blocker(other) ? Blocker(other) : other);
            return;
        }
    }
}

// With A, a modal M and then B shown, the walk from the back meets M before A, so M blocks A; for
// B it stops at once and gives null. A window that is not shown is held back by any modal one, as
// the walk never meets it.
NativeWindow* WindowStack::Blocker(const NativeWindow* window) const {
    if (!window->State().TakesFocus())
        return nullptr;
    for (NativeWindow* other : m_shown | std::views::reverse) {
        if (other == window)
            break;
        if (other->State().feel == B_MODAL_APP_WINDOW_FEEL)
            return other;
    }
    return nullptr;
}

NativeWindow* WindowStack::WindowAt(BPoint point) const {
    NativeWindow* front = nullptr;
    for (NativeWindow* window : BackToFront()) {
        if (window->OuterFrame().Contains(point))
            front = window;
    }
    return front;
}

NativeWindow* WindowStack::WindowOf(const BMessenger& owner) const {
    const auto found = std::ranges::find(m_shown, owner, &NativeWindow::Owner);
    return found == m_shown.end() ? nullptr : *found;
}

// Hidden windows are told too.
void WindowStack::AnnounceScreenChange() const {
    for (const auto& window : m_windows)
        window->Send(BMessage(kScreenChanged));
}

QImage WindowStack::Compose(BRect area) const {
    const QRect target = Desktop::ToNative(area);
    QImage image(target.size() * Desktop::Scale(), QImage::Format_RGB32);
    // With the ratio set, painting stays in native units: a 200 by 100 area at scale 2 fills 400
    // by 200 pixels.
    image.setDevicePixelRatio(Desktop::Scale());
    image.fill(kGround);
    for (const NativeWindow* window : BackToFront()) {
        QPainter painter(&image);
        painter.translate(Desktop::ToNative(window->OuterFrame().LeftTop()) - target.topLeft());
        window->Render(painter);
    }
    return image;
}

void WindowStack::FocusChanged(QWindow* focus) {
    if (focus && !focus->isVisible())
        return;
    const auto found = std::ranges::find(m_shown, focus);
    NativeWindow* window = found == m_shown.end() ? nullptr : *found;
    // A click on a blocked window can still bring it the desktop's focus. `Activate` hands that on
    // to the blocker, and the blocked window does not become active.
    if (window && Blocker(window)) {
        Activate(window);
        return;
    }
    if (window)
        Raise(window);
    // Focus on a window outside this stack also leaves none active here, but the program still has
    // the focus, so only a null focus counts as leaving it.
    if (!focus)
        InputRouter::Get().ProgramDeactivated();
    SetActive(window);
}

void WindowStack::SetActive(NativeWindow* window) {
    if (window == m_active)
        return;
    // `m_active` has its new value before either message goes out, and the old window is told
    // first.
    SendActivation(std::exchange(m_active, window), false);
    SendActivation(window, true);
}

void WindowStack::Raise(NativeWindow* window) {
    std::erase(m_raised, window);
    m_raised.push_back(window);
}

// A window manager keeps a window above its owner, and out of the task bar.
NativeWindow* WindowStack::OwnerFor(const NativeWindow* window) const {
    if (Layer(window) == 0)
        return nullptr;
    for (NativeWindow* other : m_raised | std::views::reverse) {
        if (Layer(other) == 0)
            return other;
    }
    return nullptr;
}

// Within a layer the order of raising holds: a menu raised first, then titled windows A and B,
// gives A, B, menu.
std::vector<NativeWindow*> WindowStack::BackToFront() const {
    std::vector<NativeWindow*> windows;
    for (const int layer : {0, 1, 2}) {
        std::ranges::copy_if(
            m_raised, std::back_inserter(windows),
            [layer](const NativeWindow* window) { return Layer(window) == layer; });
    }
    return windows;
}
