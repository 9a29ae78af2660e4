/*
 * Lays out two child views on either side of a bar, and lets the mouse move or turn that bar.
 * SetState, dragging and several setters change fields and then call Refresh, which runs Update
 * once the view has been attached and asks for a redraw. Update limits m_position and places both
 * panes, while Draw paints the grip from the same fields. The mouse methods share m_dragging.
 */
#include "toolkit/widgets/panes/qSplitPane.h"

#include "platform/app/BApplication.h"
#include "platform/interface/BWindow.h"
#include "platform/interface/Theme.h"
#include "platform/interface/controls/ControlSupport.h"
#include "toolkit/shell/LibLayout.h"
#include "toolkit/widgets/pictures/ResizeCursors.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kGripReach = 14;

void PlacePane(BView* pane, BRect frame, uint32 resizingMode) {
    if (!pane)
        return;
    pane->SetResizingMode(resizingMode);
    pane->MoveTo(frame.LeftTop());
    pane->ResizeTo(frame.Width(), frame.Height());
}

} // namespace

// State writes this table and kNumbers, and SetState reads them, so a field added to either is
// saved and restored with no further code. A renamed key no longer finds its value in a message
// stored under the old name.
const qSplitPane::StateField<bool> qSplitPane::kFlags[] = {
    {"onedetachable", &qSplitPane::m_oneDetachable},
    {"twodetachable", &qSplitPane::m_twoDetachable},
    {"poslock", &qSplitPane::m_barLocked},
    {"alignlock", &qSplitPane::m_alignmentLocked},
};

const qSplitPane::StateField<int32> qSplitPane::kNumbers[] = {
    {"align", &qSplitPane::m_alignment},
    {"pos", &qSplitPane::m_position},
    {"thick", &qSplitPane::m_thickness},
    {"jump", &qSplitPane::m_jump},
    {"pad", &qSplitPane::m_inset},
    {"minsizeone", &qSplitPane::m_minSizeOne},
    {"minsizetwo", &qSplitPane::m_minSizeTwo},
};

// m_alignment must stay declared before m_position, whose initial value depends on it through
// IsSideBySide. The panes are not laid out before AttachedToWindow.
qSplitPane::qSplitPane(BRect frame, BView* one, BView* two, uint32 alignment, uint32 resizingMode)
    : BView(frame, "", resizingMode, B_WILL_DRAW | B_FRAME_EVENTS),
      m_alignment(static_cast<int32>(alignment)),
      m_position(static_cast<int32>(IsSideBySide() ? frame.Width() : frame.Height()) / 2) {
    SetViewColor(theme::kPanel);
    AddChildOne(one);
    AddChildTwo(two);
}

// The old pane is removed but not deleted. The new one keeps its own frame until the next Update.
void qSplitPane::ReplacePane(BView*& pane, BView* view) {
    if (pane)
        RemoveChild(pane);
    pane = view;
    if (pane)
        AddChild(pane);
}

void qSplitPane::SetBarPosition(int32 position) {
    m_position = position;
    Refresh();
}

void qSplitPane::SetBarThickness(int32 thickness) {
    m_thickness = thickness;
    Refresh();
}

void qSplitPane::SetAlignment(uint32 alignment) {
    m_alignment = static_cast<int32>(alignment);
    Refresh();
}

void qSplitPane::SetViewInsetBy(int32 inset) {
    m_inset = inset;
    Refresh();
}

void qSplitPane::SetJump(int32 jump) {
    m_jump = jump;
    Refresh();
}

BMessage* qSplitPane::State() const {
    auto* state = new BMessage(kStateMessage);
    for (const auto& [key, member] : kFlags)
        state->AddBool(key, this->*member);
    for (const auto& [key, member] : kNumbers)
        state->AddInt32(key, this->*member);
    return state;
}

// Flags and numbers are all read before the single Refresh, so Update works on the complete state.
// The message must not be null.
void qSplitPane::SetState(const BMessage* state) {
    for (const auto& [key, member] : kFlags) {
        bool flag = false;
        this->*member = state->FindBool(key, &flag) == B_OK && flag;
    }
    for (const auto& [key, member] : kNumbers) {
        if (int32 number = 0; state->FindInt32(key, &number) == B_OK)
            this->*member = number;
    }
    Refresh();
}

void qSplitPane::Refresh() {
    if (m_attached)
        Update();
    Invalidate();
}

void qSplitPane::Update() {
    // Remembered so that UnlockLooper is called only for a lock that was obtained.
    const bool locked = LockLooper();
    const float width = Bounds().Width();
    const float height = Bounds().Height();
    // The first pane's minimum wins when both do not fit. With minimums of 30 and 50 and a
    // thickness of 4, position 180 becomes 146 in a room of 200, but 30 in a room of 60.
    if (!m_barLocked) {
        const auto room = static_cast<int32>(IsSideBySide() ? width : height);
        m_position =
            std::max(std::min(m_position, room - m_thickness - m_minSizeTwo), m_minSizeOne);
    }

    const auto inset = static_cast<float>(m_inset);
    const auto barStart = static_cast<float>(m_position);
    const float barEnd = barStart + static_cast<float>(m_thickness);
    const BRect inside = LibRect(0, 0, width, height).InsetByCopy(inset, inset);
    // Only the stacked layout keeps the inset between the first pane and the bar. With inset 3,
    // thickness 4 and position 100, the panes' inner edges lie at 100 and 104 side by side, and at
    // 97 and 105 stacked.
    if (IsSideBySide()) {
        PlacePane(m_one, BRect(inside.left, inside.top, barStart, inside.bottom),
                  B_FOLLOW_LEFT | B_FOLLOW_TOP_BOTTOM);
        PlacePane(m_two, BRect(barEnd, inside.top, inside.right, inside.bottom), B_FOLLOW_ALL);
    } else {
        PlacePane(m_one, BRect(inside.left, inside.top, inside.right, barStart - inset),
                  B_FOLLOW_LEFT_RIGHT | B_FOLLOW_TOP);
        PlacePane(m_two, BRect(inside.left, barEnd + 1, inside.right, inside.bottom), B_FOLLOW_ALL);
    }
    if (locked)
        UnlockLooper();
}

void qSplitPane::AttachedToWindow() {
    m_attached = true;
    Update();
}

void qSplitPane::FrameResized(float, float) {
    Update();
    Invalidate();
}

void qSplitPane::Draw(BRect) {
    if (m_barLocked)
        return;
    const float across = static_cast<float>(m_position + m_thickness / 2);
    const float along = std::floor((IsSideBySide() ? Bounds().Height() : Bounds().Width()) / 2);
    // BRect includes both edges, so the grip is 29 pixels long. It is one pixel thick side by side
    // and two when stacked.
    const BRect grip = IsSideBySide()
                           ? BRect(across, along - kGripReach, across, along + kGripReach)
                           : BRect(along - kGripReach, across - 2, along + kGripReach, across - 1);
    EraseRect(grip, m_dragging ? theme::kAccent : theme::kThumbPressed);
}

void qSplitPane::MouseDown(BPoint) {
    const auto buttons = static_cast<uint32>(InputField(*this, "buttons"));
    if ((buttons & B_SECONDARY_MOUSE_BUTTON) && !m_alignmentLocked && Alignment() <= kSideBySide)
        SetAlignment(IsSideBySide() ? kStacked : kSideBySide);

    if ((buttons & B_PRIMARY_MOUSE_BUTTON) && InputField(*this, "clicks") <= 1 && !m_dragging) {
        // A locked bar never enters the dragging state, so MouseMoved leaves its position alone.
        m_dragging = !m_barLocked;
        SetMouseEventMask(B_POINTER_EVENTS, B_LOCK_WINDOW_FOCUS);
        Invalidate();
    }
}

void qSplitPane::MouseMoved(BPoint where, uint32 transit, const BMessage*) {
    if (m_dragging) {
        // Keeps the bar's middle under the pointer: at 150 with a thickness of 4 the position is
        // 148, before Update limits it.
        if (Alignment() <= kSideBySide)
            SetBarPosition(static_cast<int32>(IsSideBySide() ? where.x : where.y) -
                           m_thickness / 2);
    } else if (transit == B_ENTERED_VIEW && Window()->IsActive()) {
        be_app->SetCursor(IsSideBySide() ? LeftRightCursor() : UpDownCursor());
    } else if (transit == B_EXITED_VIEW) {
        be_app->SetCursor(B_HAND_CURSOR);
    }
}

void qSplitPane::MouseUp(BPoint) {
    m_dragging = false;
    be_app->SetCursor(B_HAND_CURSOR);
    Invalidate();
}
