#pragma once

#include "platform/app/BHandler.h"
#include "platform/app/BMessage.h"
#include "platform/interface/Graphics.h"
#include "platform/interface/InterfaceConstants.h"

#include <vector>

class BScrollBar;
class BScrollView;
class BWindow;

/// A rectangle of a window that draws itself and takes input. It owns its children. While it is in
/// a window, callers hold that window's lock; outside one it works too, but draws nothing.
class BView : public BHandler, public Graphics {
public:
    BView(BRect frame, const char* name, uint32 resizingMode, uint32 flags);
    ~BView() override;

    // The tree.
    /// Takes the child over. It goes in front of `before` in the order of children, or last.
    void AddChild(BView* child, BView* before = nullptr);
    /// Hands the child back to the caller.
    bool RemoveChild(BView* child);
    bool RemoveSelf();
    int32 CountChildren() const;
    BView* ChildAt(int32 index) const;
    /// Null for a view that was added to the window itself.
    BView* Parent() const;
    BView* NextSibling() const;
    BView* PreviousSibling() const;
    /// This view or the first of its descendants with the name.
    BView* FindView(const char* name) const;
    BWindow* Window() const { return m_window; }

    /// Parents first; then `AllAttached`, children first.
    virtual void AttachedToWindow() {}
    virtual void AllAttached() {}
    /// `Window()` still answers in both.
    virtual void DetachedFromWindow() {}
    virtual void AllDetached() {}
    virtual void WindowActivated(bool active) {}
    virtual void Pulse() {}

    /// Scrolls for the wheel. What it cannot use goes on to the parent, and in the end to the
    /// window.
    void MessageReceived(BMessage* message) override;

    uint32 Flags() const { return m_flags; }
    virtual void SetFlags(uint32 flags);

    /// These count: two `Hide` calls take two `Show` calls.
    virtual void Show();
    virtual void Hide();
    /// Also true when an ancestor or the window is hidden.
    bool IsHidden() const;
    /// Looks no higher than `lookingFrom`, so `IsHidden(this)` tells of this view alone.
    bool IsHidden(const BView* lookingFrom) const;

    // Geometry.
    /// In the parent's coordinates.
    BRect Frame() const { return m_frame; }
    /// In its own coordinates: the top-left corner is the scroll position.
    BRect Bounds() const { return m_frame.OffsetToCopy(m_scrollPosition); }
    BPoint LeftTop() const { return m_scrollPosition; }
    void MoveTo(BPoint where);
    void MoveTo(float x, float y) { MoveTo(BPoint(x, y)); }
    void MoveBy(float x, float y) { MoveTo(m_frame.LeftTop() + BPoint(x, y)); }
    void ResizeTo(float width, float height);
    void ResizeBy(float x, float y) { ResizeTo(m_frame.Width() + x, m_frame.Height() + y); }
    uint32 ResizingMode() const { return m_resizingMode; }
    virtual void SetResizingMode(uint32 mode) { m_resizingMode = mode; }
    virtual void GetPreferredSize(float* width, float* height);
    virtual void ResizeToPreferred();

    /// With `B_FRAME_EVENTS`, called before the move or resize returns, after the children
    /// followed.
    virtual void FrameMoved(BPoint where) {}
    virtual void FrameResized(float width, float height) {}

    BPoint ConvertToParent(BPoint point) const;
    BPoint ConvertFromParent(BPoint point) const;
    BPoint ConvertToWindow(BPoint point) const;
    BPoint ConvertFromWindow(BPoint point) const;
    BPoint ConvertToScreen(BPoint point) const;
    BPoint ConvertFromScreen(BPoint point) const;
    BRect ConvertToParent(BRect rect) const { return rect.OffsetByCopy(ConvertToParent(B_ORIGIN)); }
    BRect ConvertFromParent(BRect r) const { return r.OffsetByCopy(ConvertFromParent(B_ORIGIN)); }
    BRect ConvertToWindow(BRect rect) const { return rect.OffsetByCopy(ConvertToWindow(B_ORIGIN)); }
    BRect ConvertFromWindow(BRect r) const { return r.OffsetByCopy(ConvertFromWindow(B_ORIGIN)); }
    BRect ConvertToScreen(BRect rect) const { return rect.OffsetByCopy(ConvertToScreen(B_ORIGIN)); }
    BRect ConvertFromScreen(BRect r) const { return r.OffsetByCopy(ConvertFromScreen(B_ORIGIN)); }
    void ConvertToParent(auto* place) const { *place = ConvertToParent(*place); }
    void ConvertFromParent(auto* place) const { *place = ConvertFromParent(*place); }
    void ConvertToScreen(auto* place) const { *place = ConvertToScreen(*place); }
    void ConvertFromScreen(auto* place) const { *place = ConvertFromScreen(*place); }

    // Scrolling.
    /// Stays within the range of the view's scroll bars and sets their values.
    virtual void ScrollTo(BPoint where);
    void ScrollTo(float x, float y) { ScrollTo(BPoint(x, y)); }
    void ScrollBy(float x, float y) { ScrollTo(m_scrollPosition + BPoint(x, y)); }
    BScrollBar* ScrollBar(orientation direction) const { return m_scrollBars[direction]; }
    /// For a scroll bar to say that it targets this view, or with null that it no longer does.
    void SetScrollBar(orientation direction, BScrollBar* bar) { m_scrollBars[direction] = bar; }
    virtual void TargetedByScrollView(BScrollView* scrollView) {}

    // Keys.
    virtual void MakeFocus(bool focus = true);
    bool IsFocus() const;
    /// The base moves the focus on for Tab, and hands Escape to the parent view or, from a view
    /// without one, to the window (`BWindow::SetEscapeMessage`).
    virtual void KeyDown(const char* bytes, int32 numBytes);
    /// The base passes the message to the window's `MessageReceived`.
    virtual void KeyUp(const char* bytes, int32 numBytes);
    /// The focused view gets Enter, and then the default button is pressed, unless that view or one
    /// of its ancestors answers true. Such a view hands one Enter on to the default button by
    /// leaving it to `BView::KeyDown`.
    virtual bool TakesEnterKey() const { return false; }

    // The mouse.
    /// The pressed view gets the `MouseUp`, wherever the pointer is by then.
    virtual void MouseDown(BPoint where) {}
    virtual void MouseUp(BPoint where) {}
    virtual void MouseMoved(BPoint where, uint32 transit, const BMessage* dragged) {}
    /// Whether the pointer turns into the text cursor over this view.
    virtual bool WantsTextCursor() const { return false; }
    /// The pointer now, also outside the window. With `checkQueue`, pending updates are drawn
    /// first, and a release that is still queued is reported even if the button is down again.
    void GetMouse(BPoint* where, uint32* buttons, bool checkQueue = true);
    /// Called in `MouseDown`: all moves until the release come to this view alone.
    status_t SetMouseEventMask(uint32 events, uint32 options = 0);
    /// Starts a drag with a copy of the message; the outline of `rect` follows the pointer.
    void DragMessage(BMessage* message, BRect rect, BHandler* replyTo = nullptr);
    /// The outline of `rect` follows the pointer, over the whole screen, until the end or release.
    void BeginRectTracking(BRect rect, uint32 style = B_TRACK_WHOLE_RECT);
    void EndRectTracking();

    // Updates.
    /// Called with `B_WILL_DRAW`, after the area was filled with the view colour.
    virtual void Draw(BRect updateRect) {}
    virtual void DrawAfterChildren(BRect updateRect) {}
    void Invalidate();
    void Invalidate(BRect rect);
    /// With `B_TRANSPARENT_COLOR` nothing is filled before `Draw`.
    virtual void SetViewColor(rgb_color color) { m_viewColor = color; }
    void SetViewColor(uint8 red, uint8 green, uint8 blue, uint8 alpha = 255) {
        SetViewColor(rgb_color{red, green, blue, alpha});
    }
    rgb_color ViewColor() const { return m_viewColor; }

protected:
    PaintTarget WindowTarget() const override;
    void InvalidateArea(BRect rect) override { Invalidate(rect); }

private:
    friend class BWindow;
    friend class MouseDispatcher;
    friend class WindowPainter;

    /// Where the view lies in its window, in whole pixels.
    struct Placement {
        BPoint origin;
        /// What its ancestors let show of it; invalid when that is nothing.
        BRect visible;
    };

    void SetWindow(BWindow* window);
    void CallAttachHooks();
    void CallDetachHooks();
    /// True for the view itself too.
    bool Holds(const BView* view) const;
    BView* Sibling(int32 distance) const;
    /// The view and its descendants, parents first.
    void Collect(std::vector<BView*>* views);
    void PassOn(BMessage* message);

    void SetFrame(BRect frame);
    void FollowParent(BPoint growth);
    Placement Place() const;
    Placement PlaceWithin(const Placement& parent) const;
    BView* ViewAt(BPoint windowPoint, const Placement& placement);

    bool ScrollByWheel(const BMessage& message);
    void TakeEditCommandAsKey();

    BRect m_frame;
    BPoint m_scrollPosition;
    uint32 m_resizingMode;
    uint32 m_flags;
    int32 m_hideLevel = 0;
    bool m_attachHookCalled = false;
    rgb_color m_viewColor{255, 255, 255, 255};
    BWindow* m_window = nullptr;
    BView* m_parent = nullptr;
    std::vector<BView*> m_children;
    BScrollBar* m_scrollBars[2] = {};
};
