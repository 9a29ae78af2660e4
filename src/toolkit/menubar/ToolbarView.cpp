/*
 * Lays out picture buttons from left to right in the order they are added, and draws a raised edge
 * around them. The view keeps no list of buttons: its children are the list, which AddButton reads
 * to place the next one and FindButton searches by label or command.
 */
#include "toolkit/menubar/ToolbarView.h"

#include "toolkit/Colors.h"
#include "toolkit/widgets/buttons/LibPictureButton.h"
#include "toolkit/widgets/colours/ColorFunctions.h"

#include <cstring>

namespace {

constexpr int32 kButtonSize = 24;
constexpr BPoint kFirstButton(3, 3);
constexpr float kButtonPitch = 25;
constexpr float kGroupGap = 4;

// Returns the first match in the order of adding, or null. The cast passes over children of other
// kinds.
template <typename Predicate>
LibPictureButton* FindButton(const BView& bar, Predicate matches) {
    for (BView* child = bar.ChildAt(0); child; child = child->NextSibling()) {
        auto* button = dynamic_cast<LibPictureButton*>(child);
        if (button && matches(*button))
            return button;
    }
    return nullptr;
}

} // namespace

ToolbarView::ToolbarView(BRect frame)
    : BView(frame, "Toolbar", B_FOLLOW_LEFT_RIGHT, B_WILL_DRAW),
      m_darkEdge(lib_nearest_system_color(dark_grey_color)),
      m_lightEdge(lib_nearest_system_color(light_grey_color)) {
    SetViewColor(theme::kPanel);
}

void ToolbarView::AddButton(const char* name, const void* offBits, const void* onBits,
                            uint32 command, bool gapBefore, const void* disabledBits) {
    BPoint where = kFirstButton;
    // With no children the index is -1, ChildAt gives null and the first position stands. Buttons
    // then start at x 3 and 28, and a third one with a gap at 28 + 25 + 4 = 57.
    if (const BView* last = ChildAt(CountChildren() - 1))
        where = last->Frame().LeftTop() + BPoint(kButtonPitch, 0);
    if (gapBefore)
        where.x += kGroupGap;

    auto* button =
        new LibPictureButton(where, kButtonSize, kButtonSize, name, offBits, onBits, command,
                             disabledBits, B_ONE_STATE_BUTTON, B_FOLLOW_LEFT | B_FOLLOW_TOP);
    // The buttons have one state, so a single disabled picture serves for both on and off.
    button->SetDisabledOn(button->DisabledOff());
    AddChild(button);
}

void ToolbarView::SetTip(const char* name, uint32 tipCommand, const char* text) {
    const auto named = [=](BControl& button) { return std::strcmp(button.Label(), name) == 0; };
    if (LibPictureButton* button = FindButton(*this, named))
        button->AddTip(tipCommand, text);
}

// Affects one button: if several share the command, the one added first.
void ToolbarView::SetButtonEnabled(uint32 command, bool enabled) {
    const auto posts = [=](BControl& button) { return button.Command() == command; };
    if (LibPictureButton* button = FindButton(*this, posts))
        button->SetEnabled(enabled);
}

void ToolbarView::Draw(BRect) {
    const BRect bounds = Bounds();
    // The count must cover the AddLine calls that follow.
    BeginLineArray(3);
    AddLine(bounds.LeftTop(), bounds.RightTop(), m_lightEdge);
    AddLine(bounds.LeftBottom(), bounds.LeftTop(), m_lightEdge);
    // Starts one pixel further right, so the bottom left corner keeps the light colour of the left
    // edge.
    AddLine(bounds.LeftBottom() + BPoint(1, 0), bounds.RightBottom(), m_darkEdge);
    EndLineArray();
}
