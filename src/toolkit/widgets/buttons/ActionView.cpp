/*
 * Lays out a dialog's buttons from a count and width fixed at construction, placing each one as it
 * is created. Later calls find a button by name or by its position among the children, so the
 * order of creation matters.
 */
#include "toolkit/widgets/buttons/ActionView.h"

#include "platform/interface/controls/BButton.h"
#include "toolkit/shell/LibLayout.h"

namespace {

constexpr float kMargin = 10;
constexpr float kButtonHeight = 20;
constexpr float kStackPitch = 35;
constexpr float kFontSize = 12;

} // namespace

ActionView::ActionView(BRect frame, const char* name, int16 buttonCount, int16 buttonWidth,
                       orientation direction)
    : BView(frame, name, B_FOLLOW_RIGHT | B_FOLLOW_BOTTOM, B_WILL_DRAW), m_buttonCount(buttonCount),
      m_buttonWidth(buttonWidth), m_orientation(direction) {
    SetViewColor(theme::kPanel);
}

BRect ActionView::ButtonFrame(int32 index) const {
    if (m_orientation == B_VERTICAL) {
        // Stacked buttons start 35 apart: index 2 has its top at 10 + 2 * 35 = 80.
        return LibRect(kMargin, kMargin + kStackPitch * static_cast<float>(index), m_buttonWidth,
                       kButtonHeight);
    }
    const int32 gap =
        LibHorzButtonSpacing(m_buttonCount, m_buttonWidth, static_cast<int16>(Frame().right));
    // One gap precedes each button. With a gap of 15 and a width of 80, index 1 starts at 2 * 15 +
    // 80 = 110.
    return LibRect(static_cast<float>((index + 1) * gap + index * m_buttonWidth), kMargin,
                   m_buttonWidth, kButtonHeight);
}

void ActionView::CreateButton(int32 index, const char* name, const char* label, uint32 command) {
    // The view owns the button once it is added, and the button owns its message.
    auto* button = new BButton(ButtonFrame(index), name, label, new BMessage(command));
    button->SetFontSize(kFontSize);
    AddChild(button);
}

void ActionView::SetLabel(const char* name, const char* label) {
    // The cast gives null both for a name not found and for a view that is no button.
    if (auto* button = dynamic_cast<BButton*>(FindView(name)))
        button->SetLabel(label);
}

void ActionView::SetEnabled(const char* name, bool enabled) {
    if (auto* button = dynamic_cast<BButton*>(FindView(name)))
        button->SetEnabled(enabled);
}

void ActionView::MakeDefault() {
    // Counts on the planned number of buttons, so call this after the last one has been created.
    if (auto* button = dynamic_cast<BButton*>(ButtonAt(m_buttonCount - 1)))
        button->MakeDefault(true);
}

void ActionView::Draw(BRect) {
    SetHighColor(theme::kBorderLight);
    StrokeLine(B_ORIGIN, m_orientation == B_VERTICAL ? Bounds().LeftBottom() : Bounds().RightTop());
}
