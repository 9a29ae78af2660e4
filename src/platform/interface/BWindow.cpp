/*
 * Runs a window: it keeps the wanted title, look, frame and visibility in one state, sends that to
 * the display, and shares incoming messages out among painter, views and mouse dispatcher. The
 * simple setters go through ChangeState, which locks, edits and applies the state as a whole.
 * Messages addressed to the window are tried in DispatchToWindow first and fall back to BLooper.
 * The views hang below a root view that the window makes for itself, so the tree calls pass on to
 * it.
 */
#include "platform/interface/BWindow.h"

#include "platform/app/BApplication.h"
#include "platform/display/DisplayWindow.h"
#include "platform/display/InputState.h"
#include "platform/interface/BScreen.h"
#include "platform/interface/InputGrab.h"
#include "platform/interface/MouseDispatcher.h"
#include "platform/interface/Theme.h"
#include "platform/interface/WindowPainter.h"
#include "platform/interface/controls/BButton.h"
#include "platform/interface/menus/BMenuBar.h"
#include "platform/support/BAutolock.h"

#include <algorithm>

namespace {

constexpr bigtime_t kUsualPulseRate = 500'000;

struct WindowKind {
    window_type type;
    window_look look;
    window_feel feel;
};

// Read both ways: KindOf finds look and feel for a type, with the first row for an unknown one,
// and Type finds the type for a look and feel.
constexpr WindowKind kKinds[] = {
    {B_TITLED_WINDOW, B_TITLED_WINDOW_LOOK, B_NORMAL_WINDOW_FEEL},
    {B_DOCUMENT_WINDOW, B_DOCUMENT_WINDOW_LOOK, B_NORMAL_WINDOW_FEEL},
    {B_FLOATING_WINDOW, B_FLOATING_WINDOW_LOOK, B_FLOATING_APP_WINDOW_FEEL},
    {B_MODAL_WINDOW, B_MODAL_WINDOW_LOOK, B_MODAL_APP_WINDOW_FEEL},
    {B_BORDERED_WINDOW, B_BORDERED_WINDOW_LOOK, B_NORMAL_WINDOW_FEEL},
};

WindowKind KindOf(window_type type) {
    const auto* found = std::ranges::find(kKinds, type, &WindowKind::type);
    return found == std::end(kKinds) ? kKinds[0] : *found;
}

} // namespace

BWindow::BWindow(BRect frame, const char* title, window_look look, window_feel feel, uint32 flags,
                 uint32 workspaces)
    : BLooper(title, B_DISPLAY_PRIORITY), m_workspaces(workspaces) {
    // The frame comes first because Bounds() sizes the root view from it; the painter in turn
    // needs root and display to exist.
    m_state.frame = PixelRect(frame);
    m_state.title = title ? title : "";
    m_state.look = look;
    m_state.feel = feel;
    m_state.flags = flags;

    m_display = std::make_unique<DisplayWindow>(BMessenger(this));
    m_root = std::make_unique<BView>(Bounds(), "window root", B_FOLLOW_NONE, 0);
    m_root->SetViewColor(theme::kPanel);
    m_painter = std::make_unique<WindowPainter>(*this, *m_root, *m_display);
    m_mouse = std::make_unique<MouseDispatcher>(*this);
    m_root->SetWindow(this);
    BApplication::RegisterWindow(this, this);
}

BWindow::BWindow(BRect frame, const char* title, window_type type, uint32 flags, uint32 workspaces)
    : BWindow(frame, title, KindOf(type).look, KindOf(type).feel, flags, workspaces) {}

BWindow::~BWindow() {
    BApplication::UnregisterWindow(this);
    m_hideLevel = 1;
    m_focus = nullptr;
    // RemoveChild hands the child back, so it is deleted here, while the mouse dispatcher that
    // ViewLeft calls still exists. The count is read anew each round, and the loop relies on
    // ChildAt giving null for index -1.
    while (BView* child = ChildAt(CountChildren() - 1)) {
        RemoveChild(child);
        delete child;
    }
    m_root->SetWindow(nullptr);
    m_mouse->MessageHandled();
}

// Grabs are cancelled only for a running thread other than the caller's; a window quitting in its
// own thread isn't waiting for itself.
void BWindow::Quit() {
    // Raised before the grabs are cancelled, so a grab that begins later sees it.
    if (const thread_id thread = Thread(); thread >= 0 && thread != current_thread()) {
        m_quitFromElsewhere = true;
        InputState::Get().DivertFor(thread, BMessage(InputGrab::kCancelled));
    }
    BLooper::Quit();
}

// If the lock can't be had, the change isn't made at all, and the display hears nothing.
void BWindow::ChangeState(auto change) {
    const BAutolock lock(this);
    if (!lock.IsLocked())
        return;
    change();
    m_display->Apply(m_state);
}

void BWindow::ForEachView(auto visit) {
    std::vector<BView*> views;
    m_root->Collect(&views);
    // An address, unlike a pointer, can tell that its view has left.
    for (const BMessenger& address : std::vector<BMessenger>(views.begin(), views.end())) {
        // The cast holds because the addresses were made from views alone.
        if (BHandler* view = address.Target())
            visit(static_cast<BView*>(view));
    }
}

void BWindow::DispatchMessage(BMessage* message, BHandler* handler) {
    if (handler != this || !DispatchToWindow(message))
        BLooper::DispatchMessage(message, handler);
    m_mouse->MessageHandled();
}

bool BWindow::DispatchToWindow(BMessage* message) {
    switch (message->what) {
    case WindowPainter::kUpdateRequested:
        m_painter->UpdateRequested();
        return true;
    case B_KEY_DOWN:
        DispatchKeyDown(message);
        return true;
    case B_KEY_UP:
        DispatchKeyUp(message);
        return true;
    case B_WINDOW_ACTIVATED:
        ChangeActivation(message->FindBool("active"));
        return true;
    case kFrameReported:
        // Show raises the serial when it changes the frame, so a report sent with 4 is dropped
        // once the state is at 5; it would undo the newer frame.
        if (message->FindInt32("serial") == m_state.frameSerial)
            AdoptFrame(message->FindRect("frame"));
        return true;
    case B_WINDOW_MOVED:
        // The hook gets the frame as it is now, which may be newer than the move that sent the
        // message.
        FrameMoved(Frame().LeftTop());
        return true;
    case B_WINDOW_RESIZED:
        FrameResized(Frame().Width(), Frame().Height());
        return true;
    case kScreenChanged:
        m_painter->Reset();
        ScreenChanged(BScreen().Frame(), BScreen().ColorSpace());
        return true;
    case B_PULSE:
        ForEachView([](BView* view) {
            if (view->Flags() & B_PULSE_NEEDED)
                view->Pulse();
        });
        return true;
    default:
        return m_mouse->Dispatch(message);
    }
}

void BWindow::AddChild(BView* child, BView* before) {
    const BAutolock lock(this);
    m_root->AddChild(child, before);
}

bool BWindow::RemoveChild(BView* child) {
    const BAutolock lock(this);
    return m_root->RemoveChild(child);
}

int32 BWindow::CountChildren() const {
    return m_root->CountChildren();
}

BView* BWindow::ChildAt(int32 index) const {
    return m_root->ChildAt(index);
}

BView* BWindow::FindView(const char* name) const {
    const BAutolock lock(const_cast<BWindow*>(this));
    return m_root->FindView(name);
}

BView* BWindow::FindView(BPoint where) const {
    const BAutolock lock(const_cast<BWindow*>(this));
    BView* view = m_root->ViewAt(where, m_root->Place());
    return view == m_root.get() ? nullptr : view;
}

BView* BWindow::LastMouseMovedView() const {
    return m_mouse->Hovered();
}

void BWindow::NoteViewFlags(uint32 flags) {
    // SetPulseRate marks the rate as chosen, so this default is set at most once.
    if ((flags & B_PULSE_NEEDED) && !m_pulseRateChosen)
        SetPulseRate(kUsualPulseRate);
}

// These pointers don't own the view, so they are cleared as it leaves; later input could otherwise
// reach a deleted view.
void BWindow::ViewLeft(const BView* view) {
    m_mouse->Forget(view);
    if (view == m_focus)
        m_focus = nullptr;
    if (view == m_defaultButton)
        m_defaultButton = nullptr;
    if (view == m_keyMenuBar)
        m_keyMenuBar = nullptr;
}

void BWindow::Show() {
    ChangeState([this] {
        Run();
        // The level starts at 1, so the first Show reveals the window. After two Hide calls it is
        // 2, and one Show brings it to 1, still hidden. A Show at 0 leaves it there.
        if (m_hideLevel > 0 && --m_hideLevel == 0) {
            m_state.visible = true;
            m_painter->Reset();
            if (const BRect fitted = FittedFrame(Frame()); fitted != Frame()) {
                // Raised first, so that reports about the unfitted frame no longer match.
                ++m_state.frameSerial;
                AdoptFrame(fitted);
            }
        }
    });
}

void BWindow::Hide() {
    ChangeState([this] {
        ++m_hideLevel;
        m_state.visible = false;
    });
}

// Only asks the display; m_active changes in ChangeActivation, when B_WINDOW_ACTIVATED arrives.
void BWindow::Activate(bool active) {
    const BAutolock lock(this);
    if (lock.IsLocked())
        m_display->Activate(active);
}

void BWindow::ChangeActivation(bool active) {
    // Set before the hooks, so IsActive() already gives the new answer in them.
    m_active = active;
    WindowActivated(active);
    ForEachView([active](BView* view) { view->WindowActivated(active); });
}

void BWindow::SetTitle(const char* title) {
    ChangeState([&] { m_state.title = title ? title : ""; });
}

void BWindow::SetLook(window_look look) {
    ChangeState([&] { m_state.look = look; });
}

void BWindow::SetFeel(window_feel feel) {
    ChangeState([&] { m_state.feel = feel; });
}

void BWindow::SetFlags(uint32 flags) {
    ChangeState([&] { m_state.flags = flags; });
}

void BWindow::SetShape(std::vector<BPolygon> shape) {
    ChangeState([&] { m_state.shape = std::move(shape); });
}

window_type BWindow::Type() const {
    for (const WindowKind& kind : kKinds) {
        if (kind.look == Look() && kind.feel == Feel())
            return kind.type;
    }
    // A mix outside the table, such as a titled look with a modal feel.
    return B_UNTYPED_WINDOW;
}

void BWindow::UpdateIfNeeded() {
    const BAutolock lock(this);
    m_painter->Update();
}

void BWindow::RepaintWatched(PaintWatcher& watcher) {
    m_painter->Repaint(watcher);
}

void BWindow::DisableUpdates() {
    const BAutolock lock(this);
    m_painter->Suspend();
}

void BWindow::EnableUpdates() {
    const BAutolock lock(this);
    m_painter->Resume();
}

void BWindow::SetPulseRate(bigtime_t rate) {
    const BAutolock lock(this);
    // Noted even for a rate of 0, so a view that needs pulses doesn't switch them back on.
    m_pulseRateChosen = true;
    BLooper::SetPulseRate(rate);
}
