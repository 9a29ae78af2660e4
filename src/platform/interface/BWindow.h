#pragma once

#include "platform/app/BLooper.h"
#include "platform/display/WindowState.h"
#include "platform/interface/BView.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

class BButton;
class BMenuBar;
class DisplayWindow;
class MouseDispatcher;
class PaintWatcher;
class WindowPainter;

/// A window with a thread of its own. It owns its views, is made with `new`, starts hidden and ends
/// by `Quit`. Its own operations lock it as they need; callers lock it to touch its views.
class BWindow : public BLooper {
public:
    /// `frame` is the content area on the screen.
    BWindow(BRect frame, const char* title, window_look look, window_feel feel, uint32 flags,
            uint32 workspaces = B_CURRENT_WORKSPACE);
    BWindow(BRect frame, const char* title, window_type type, uint32 flags,
            uint32 workspaces = B_CURRENT_WORKSPACE);
    ~BWindow() override;

    void Close() { Quit(); }
    /// From another thread this also ends what the window's thread tracks by grabbing the input,
    /// such as an open menu, which would otherwise keep the caller waiting until the user acts.
    void Quit() override;
    /// Whether another thread has begun to quit the window.
    bool IsQuitFromElsewhere() const { return m_quitFromElsewhere; }
    void DispatchMessage(BMessage* message, BHandler* handler) override;

    // Views.
    void AddChild(BView* child, BView* before = nullptr);
    bool RemoveChild(BView* child);
    int32 CountChildren() const;
    BView* ChildAt(int32 index) const;
    BView* FindView(const char* name) const;
    /// The innermost view that shows at a point of the window.
    BView* FindView(BPoint where) const;
    BView* CurrentFocus() const { return m_focus; }
    BView* LastMouseMovedView() const;

    // Showing.
    /// These count. The first `Show` also runs the window's thread.
    virtual void Show();
    virtual void Hide();
    bool IsHidden() const { return m_hideLevel > 0; }
    void Activate(bool active = true);
    bool IsActive() const { return m_active; }
    bool IsFront() const { return IsActive(); }
    virtual void WindowActivated(bool active) {}
    /// A window always opens on the current workspace, so this only records the wish.
    void SetWorkspaces(uint32 workspaces) { m_workspaces = workspaces; }
    uint32 Workspaces() const { return m_workspaces; }

    /// The window's name stays the title that it was made with.
    void SetTitle(const char* title);
    const char* Title() const { return m_state.title.c_str(); }
    void SetLook(window_look look);
    window_look Look() const { return m_state.look; }
    void SetFeel(window_feel feel);
    window_feel Feel() const { return m_state.feel; }
    void SetFlags(uint32 flags);
    uint32 Flags() const { return m_state.flags; }
    /// For a window without a border: the desktop shows through outside the polygons, and takes the
    /// clicks there. The offscreen display ignores it.
    void SetShape(std::vector<BPolygon> shape);
    window_type Type() const;
    bool IsModal() const { return m_state.feel == B_MODAL_APP_WINDOW_FEEL; }

    // Geometry. `Frame` and `Bounds` never wait for the lock.
    BRect Frame() const;
    BRect Bounds() const { return Frame().OffsetToCopy(B_ORIGIN); }
    void MoveTo(BPoint where);
    void MoveTo(float x, float y) { MoveTo(BPoint(x, y)); }
    void MoveBy(float x, float y) { MoveTo(Frame().LeftTop() + BPoint(x, y)); }
    void CenterOnScreen();
    /// Held within the size limits. The views follow at once. A shown window never reaches past the
    /// work area with its frame; a larger one is fitted into it, below its limits if need be.
    void ResizeTo(float width, float height);
    void ResizeBy(float x, float y) { ResizeTo(Frame().Width() + x, Frame().Height() + y); }
    void SetSizeLimits(float minWidth, float maxWidth, float minHeight, float maxHeight);
    void GetSizeLimits(float* minWidth, float* maxWidth, float* minHeight, float* maxHeight) const;
    /// Grows to the largest size that the limits and the screen allow, or back again.
    void Zoom();
    /// These arrive as messages, after the change.
    virtual void FrameMoved(BPoint where) {}
    virtual void FrameResized(float width, float height) {}
    virtual void ScreenChanged(BRect screenFrame, color_space space) {}

    BPoint ConvertToScreen(BPoint point) const { return point + Frame().LeftTop(); }
    BPoint ConvertFromScreen(BPoint point) const { return point - Frame().LeftTop(); }
    BRect ConvertToScreen(BRect rect) const { return rect.OffsetByCopy(Frame().LeftTop()); }
    BRect ConvertFromScreen(BRect rect) const { return rect.OffsetByCopy(-Frame().LeftTop()); }
    void ConvertToScreen(auto* place) const { *place = ConvertToScreen(*place); }
    void ConvertFromScreen(auto* place) const { *place = ConvertFromScreen(*place); }

    // Updates.
    /// Draws what is invalid now, in the calling thread.
    void UpdateIfNeeded();
    /// Paints the whole window now, in the calling thread, and tells `watcher` of what each view
    /// draws on the way (its background aside). Nothing is painted while updates are disabled.
    /// The caller holds the window's lock.
    void RepaintWatched(PaintWatcher& watcher);
    /// These count. In between nothing new reaches the screen.
    void DisableUpdates();
    void EnableUpdates();
    void Flush() const {}
    void Sync() const {}

    /// For views with `B_PULSE_NEEDED`; half a second unless set, and 0 is off.
    void SetPulseRate(bigtime_t rate);

    // Keys.
    /// Takes the message over. Command is always among the modifiers. Without a target the message
    /// goes to the focused view, or to the window when there is none.
    void AddShortcut(uint32 key, uint32 modifiers, BMessage* message, BHandler* target = nullptr);
    void RemoveShortcut(uint32 key, uint32 modifiers);
    void SetDefaultButton(BButton* button);
    BButton* DefaultButton() const { return m_defaultButton; }
    /// Takes the message over; null for none, as at first. An Escape that no view uses, among them
    /// the focused one and its parents, posts it to the window: usually its Cancel or close.
    void SetEscapeMessage(BMessage* message);
    /// As Tab does, or Shift+Tab with `backward`.
    void MoveFocusOn(bool backward) { MoveFocus(backward ? B_SHIFT_KEY : 0); }
    /// The bar whose items' shortcuts work in this window, and that F10 opens.
    void SetKeyMenuBar(BMenuBar* bar) { m_keyMenuBar = bar; }
    BMenuBar* KeyMenuBar() const { return m_keyMenuBar; }
    /// Around the showing of a menu bar's menus, and around a shortcut.
    virtual void MenusBeginning() {}
    virtual void MenusEnded() {}

private:
    friend class BView;

    struct Shortcut {
        uint32 key;
        uint32 modifiers;
        std::unique_ptr<BMessage> message;
        std::optional<BMessenger> target;
    };

    bool DispatchToWindow(BMessage* message);
    void ChangeState(auto change);
    void ChangeActivation(bool active);
    /// Visits the views that are in the window both now and when their turn comes.
    void ForEachView(auto visit);
    void NoteViewFlags(uint32 flags);
    void ViewLeft(const BView* view);

    void RequestFrame(BRect frame);
    void AdoptFrame(BRect frame);
    /// The frame moved and shrunk as little as it takes to lie in the work area, together with
    /// what the window manager draws around it.
    BRect FittedFrame(BRect frame) const;

    void SetFocus(BView* view);
    void ReleaseFocusWithin(const BView* view);
    void MoveFocus(uint32 modifiers);
    void DispatchKeyDown(BMessage* message);
    void DispatchKeyUp(BMessage* message);
    bool InvokeShortcut(uint32 key, uint32 modifiers);
    bool ViewTakesEnter() const;
    void PressDefaultButton();
    void EscapeLeftOver();

    WindowState m_state;
    /// Guards the writing of the frame, and its reading without the window's lock.
    mutable std::mutex m_frameLock;
    BRect m_unzoomedFrame;
    std::atomic<uint32> m_workspaces;
    std::atomic<int32> m_hideLevel = 1;
    std::atomic<bool> m_active = false;
    std::atomic<bool> m_quitFromElsewhere = false;
    bool m_pulseRateChosen = false;

    std::unique_ptr<DisplayWindow> m_display;
    std::unique_ptr<BView> m_root;
    std::unique_ptr<WindowPainter> m_painter;
    std::unique_ptr<MouseDispatcher> m_mouse;

    BView* m_focus = nullptr;
    const BView* m_losingFocus = nullptr;
    BButton* m_defaultButton = nullptr;
    /// Whether the key being dispatched reached `BView::KeyDown`.
    bool m_keyLeftOver = false;
    BMenuBar* m_keyMenuBar = nullptr;
    std::vector<Shortcut> m_shortcuts;
    std::unique_ptr<BMessage> m_escapeMessage;
};
