#include "platform/interface/menus/MenuFieldButton.h"

#include "platform/interface/BWindow.h"
#include "platform/interface/Theme.h"
#include "platform/interface/menus/BMenuField.h"
#include "platform/interface/menus/BMenuItem.h"
#include "platform/interface/menus/MenuTracker.h"

namespace {

constexpr float kLabelInset = 6;
constexpr float kArrowWidth = 17;

} // namespace

MenuFieldButton::MenuFieldButton(BRect frame, const BMenuField& field)
    : BMenuBar(frame, "menu_button", B_FOLLOW_LEFT_RIGHT | B_FOLLOW_TOP, B_ITEMS_IN_MATRIX, false),
      m_field(field) {
    SetFlags(Flags() | B_FULL_UPDATE_ON_RESIZE);
    AddItem(new BMenuItem(field.Menu()), Bounds());
}

void MenuFieldButton::Drop() {
    if (!Window() || !m_field.IsEnabled() || !m_field.Menu()->IsEnabled())
        return;
    SetPressed(true);
    BMenuItem* choice = MenuTracker().TrackDropDown(*m_field.Menu(), ConvertToScreen(Bounds()));
    SetPressed(false);
    if (choice)
        choice->Invoke();
}

void MenuFieldButton::SetPressed(bool pressed) {
    m_pressed = pressed;
    Invalidate();
    Window()->UpdateIfNeeded();
}

void MenuFieldButton::Draw(BRect) {
    const BRect bounds = Bounds();
    const theme::State state{.enabled = m_field.IsEnabled() && m_field.Menu()->IsEnabled(),
                             .focused = m_field.IsFocus() && Window() && Window()->IsActive(),
                             .pressed = m_pressed};
    SetHighColor(m_field.ViewColor());
    FillRect(bounds);
    theme::DrawButtonFace(this, bounds, state);

    const BRect arrow(bounds.right - kArrowWidth, bounds.top, bounds.right - 1, bounds.bottom);
    theme::DrawArrow(this, arrow, theme::Direction::Down,
                     state.enabled ? theme::kTextSecondary : theme::kTextDisabled);

    BFont font;
    GetFont(&font);
    SetHighColor(theme::ButtonLabelColor(state));
    DrawString(font.Truncated(ItemAt(0)->Label(), arrow.left + 2 - kLabelInset).c_str(),
               BPoint(kLabelInset, theme::CenteredBaseline(this, bounds)));
}

void MenuFieldButton::MouseDown(BPoint) {
    Drop();
}
