/*
 * Keeps the tree of views and ties it to a window. A view owns its children; adding or removing
 * one passes the window down the whole branch and calls the hooks, which may themselves change the
 * tree, so lists are searched again after them. Messages that a view does not handle climb through
 * its parents to the window. Invalidated areas are moved to window coordinates and handed to the
 * window's painter.
 */
#include "platform/interface/BView.h"

#include "platform/interface/BWindow.h"
#include "platform/interface/Canvas.h"
#include "platform/interface/WindowPainter.h"
#include "platform/interface/controls/BScrollBar.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

BView::BView(BRect frame, const char* name, uint32 resizingMode, uint32 flags)
    : BHandler(name), m_frame(frame), m_resizingMode(resizingMode), m_flags(flags) {}

BView::~BView() {
    // It is too late for `MakeFocus`, which would look for the classes that are already gone.
    if (m_window && Holds(m_window->m_focus))
        m_window->m_focus = nullptr;
    // Done before the children are deleted, so they leave the window while they still exist.
    RemoveSelf();
    for (BScrollBar* bar : m_scrollBars) {
        if (bar)
            bar->SetTarget(nullptr);
    }
    while (!m_children.empty()) {
        const std::unique_ptr<BView> child(m_children.back());
        m_children.pop_back();
        // Without a parent, the child's own destructor does not reach back into this list.
        child->m_parent = nullptr;
    }
}

void BView::AddChild(BView* child, BView* before) {
    // `Holds` is also true for the view itself, so this refuses every insertion that would make
    // the tree a ring.
    if (!child || child->m_parent || child->Holds(this))
        return;
    // If `before` is null or not a child here, the search ends at the end and the child is
    // appended.
    m_children.insert(std::ranges::find(m_children, before), child);
    child->m_parent = this;
    if (m_window) {
        // The whole branch gets its window first, so each hook finds the views around it
        // connected.
        child->SetWindow(m_window);
        child->Invalidate();
        child->CallAttachHooks();
    }
}

bool BView::RemoveChild(BView* child) {
    const auto isChild = [&] { return std::ranges::find(m_children, child) != m_children.end(); };
    if (!isChild())
        return false;
    if (m_window) {
        m_window->ReleaseFocusWithin(child);
        // An editor may take itself out when it loses the focus.
        if (!isChild())
            return true;
        child->CallDetachHooks();
        // Has to come before `SetWindow`, as a view without a window has nothing to invalidate.
        child->Invalidate();
        child->SetWindow(nullptr);
    }
    // Erases by value, because the hooks may have moved the child within the list or taken it out.
    std::erase(m_children, child);
    child->m_parent = nullptr;
    return true;
}

bool BView::RemoveSelf() {
    return m_parent && m_parent->RemoveChild(this);
}

int32 BView::CountChildren() const {
    return static_cast<int32>(m_children.size());
}

BView* BView::ChildAt(int32 index) const {
    return index >= 0 && index < CountChildren() ? m_children[index] : nullptr;
}

BView* BView::Parent() const {
    // The window's root view is kept from callers: views directly below it report no parent.
    return m_window && m_parent == m_window->m_root.get() ? nullptr : m_parent;
}

BView* BView::NextSibling() const {
    return Sibling(1);
}

BView* BView::PreviousSibling() const {
    return Sibling(-1);
}

BView* BView::Sibling(int32 distance) const {
    if (!m_parent)
        return nullptr;
    const auto index = std::ranges::find(m_parent->m_children, this) - m_parent->m_children.begin();
    // One step before the first child or past the last is out of range, for which `ChildAt` gives
    // null.
    return m_parent->ChildAt(static_cast<int32>(index) + distance);
}

BView* BView::FindView(const char* name) const {
    if (!name)
        return nullptr;
    if (std::strcmp(Name(), name) == 0)
        return const_cast<BView*>(this);
    for (const BView* child : m_children) {
        if (BView* found = child->FindView(name))
            return found;
    }
    return nullptr;
}

bool BView::Holds(const BView* view) const {
    while (view && view != this)
        view = view->m_parent;
    return view != nullptr;
}

void BView::Collect(std::vector<BView*>* views) {
    views->push_back(this);
    for (BView* child : m_children)
        child->Collect(views);
}

void BView::SetWindow(BWindow* window) {
    if (m_window) {
        m_window->ViewLeft(this);
        m_window->RemoveHandler(this);
    }
    m_window = window;
    // Cleared so that `CallAttachHooks` finds this view as one still to be told.
    m_attachHookCalled = false;
    if (window) {
        window->AddHandler(this);
        window->NoteViewFlags(m_flags);
    }
    for (BView* child : m_children)
        child->SetWindow(window);
}

// A hook may add and remove views, so the children are searched afresh after each.
void BView::CallAttachHooks() {
    m_attachHookCalled = true;
    AttachedToWindow();
    // A hook may take this view out of its window, which ends the loop without `AllAttached`.
    while (m_window) {
        const auto next = std::ranges::find(m_children, false, &BView::m_attachHookCalled);
        if (next == m_children.end()) {
            AllAttached();
            break;
        }
        (*next)->CallAttachHooks();
    }
}

void BView::CallDetachHooks() {
    // A view that was not told of attaching is not told of detaching, and a nested second call
    // does nothing.
    if (!std::exchange(m_attachHookCalled, false))
        return;
    DetachedFromWindow();
    while (true) {
        const auto next = std::ranges::find(m_children, true, &BView::m_attachHookCalled);
        if (next == m_children.end())
            break;
        (*next)->CallDetachHooks();
    }
    AllDetached();
}

void BView::MessageReceived(BMessage* message) {
    switch (message->what) {
    case B_MOUSE_WHEEL_CHANGED:
        if (!ScrollByWheel(*message))
            PassOn(message);
        break;
    case B_CUT:
    case B_COPY:
    case B_PASTE:
    case B_SELECT_ALL:
    case B_UNDO:
        TakeEditCommandAsKey();
        break;
    default:
        PassOn(message);
    }
}

void BView::PassOn(BMessage* message) {
    // An ancestor may hand the message down again, and it must not go round for ever.
    static thread_local std::vector<std::pair<const BView*, const BMessage*>> climbing;
    const std::pair<const BView*, const BMessage*> step(this, message);
    // The pair of view and message marks a step still in progress on this thread. It is removed
    // after the climb, so the same message may come by again later.
    if (std::ranges::find(climbing, step) != climbing.end())
        return;
    climbing.push_back(step);
    if (m_parent)
        m_parent->MessageReceived(message);
    else if (m_window)
        m_window->MessageReceived(message);
    climbing.pop_back();
}

void BView::SetFlags(uint32 flags) {
    m_flags = flags;
    if (m_window)
        m_window->NoteViewFlags(flags);
}

void BView::Show() {
    // Hiding is counted: after two `Hide` calls the second `Show` reveals the view, and a surplus
    // `Show` does nothing.
    if (m_hideLevel > 0 && --m_hideLevel == 0)
        Invalidate();
}

void BView::Hide() {
    // Comes before the count goes up, while the view still has its place on the screen.
    Invalidate();
    ++m_hideLevel;
    if (m_window)
        m_window->ReleaseFocusWithin(this);
}

bool BView::IsHidden() const {
    return IsHidden(nullptr) || (m_window && m_window->IsHidden());
}

bool BView::IsHidden(const BView* lookingFrom) const {
    if (m_hideLevel > 0)
        return true;
    // The climb stops at `lookingFrom`, whose own count still matters but whose ancestors do not.
    // Null climbs to the top.
    return this != lookingFrom && m_parent && m_parent->IsHidden(lookingFrom);
}

void BView::Invalidate() {
    if (m_window)
        m_window->m_painter->Invalidate(Place().visible);
}

void BView::Invalidate(BRect rect) {
    if (!m_window || !rect.IsValid())
        return;
    const Placement placement = Place();
    // Rounds outwards so that partly touched pixels are repainted: 1.2 to 3.1 becomes 1 to 4.
    const BRect touched(std::floor(rect.left), std::floor(rect.top), std::ceil(rect.right),
                        std::ceil(rect.bottom));
    m_window->m_painter->Invalidate(touched.OffsetByCopy(placement.origin) & placement.visible);
}

PaintTarget BView::WindowTarget() const {
    return m_window ? m_window->m_painter->TargetFor(*this) : PaintTarget();
}
