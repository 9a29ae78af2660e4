#include "platform/interface/menus/BMenuField.h"

#include "platform/interface/Theme.h"
#include "platform/interface/menus/MenuFieldButton.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kButtonHeight = 19;
constexpr float kMargin = 2;

} // namespace

BMenuField::BMenuField(BRect frame, const char* name, const char* label, BMenu* menu,
                       uint32 resizingMode, uint32 flags)
    : BView(frame, name, resizingMode, flags), m_label(label ? label : ""), m_menu(menu) {
    const float height = std::min(kButtonHeight, frame.Height());
    const float top = std::min(std::floor((frame.Height() - height) / 2), kMargin + 1);
    m_button = new MenuFieldButton(BRect(0, top, 0, top + height), *this);
    AddChild(m_button);
    SetDivider(m_label.empty() ? 0 : std::floor(frame.Width() / 2));
}

BMenuBar* BMenuField::MenuBar() const {
    return m_button;
}

BMenuItem* BMenuField::MenuItem() const {
    return m_button->ItemAt(0);
}

void BMenuField::SetLabel(const char* label) {
    m_label = label ? label : "";
    Invalidate();
}

void BMenuField::SetEnabled(bool enabled) {
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    if (!enabled)
        m_navigableWhenEnabled = (Flags() & B_NAVIGABLE) != 0;
    if (m_navigableWhenEnabled)
        SetFlags(enabled ? Flags() | B_NAVIGABLE : Flags() & ~B_NAVIGABLE);
    if (!enabled && IsFocus())
        MakeFocus(false);
    Invalidate();
    m_button->Invalidate();
}

void BMenuField::SetDivider(float divider) {
    m_divider = divider;
    m_button->MoveTo(divider + kMargin, m_button->Frame().top);
    m_button->ResizeTo(Bounds().Width() - divider - 2 * kMargin, m_button->Frame().Height());
    Invalidate();
}

void BMenuField::AttachedToWindow() {
    m_background.Adopt(*this);
}

void BMenuField::Draw(BRect) {
    SetHighColor(theme::LabelColor(m_enabled));
    DrawString(Label(), BPoint(0, theme::CenteredBaseline(this, m_button->Frame())));
}

void BMenuField::KeyDown(const char* bytes, int32 numBytes) {
    if (bytes[0] == B_SPACE || bytes[0] == B_DOWN_ARROW || bytes[0] == B_RIGHT_ARROW)
        m_button->Drop();
    else
        BView::KeyDown(bytes, numBytes);
}

void BMenuField::MakeFocus(bool focused) {
    BView::MakeFocus(focused);
    m_button->Invalidate();
}

void BMenuField::WindowActivated(bool) {
    if (IsFocus())
        m_button->Invalidate();
}
