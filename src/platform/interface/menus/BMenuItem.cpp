#include "platform/interface/menus/BMenuItem.h"

#include "platform/app/BMessage.h"
#include "platform/interface/BWindow.h"
#include "platform/interface/Theme.h"
#include "platform/interface/menus/BMenu.h"
#include "platform/support/Clock.h"

#include <cctype>
#include <cmath>

namespace {

constexpr float kArrowWidth = 20;
constexpr float kShortcutGap = 24;
constexpr float kShortcutMargin = 12;
constexpr float kHighlightInset = 3;

} // namespace

BMenuItem::BMenuItem(const char* label, BMessage* message, char shortcut, uint32 modifiers)
    : m_label(label ? label : "") {
    BInvoker::SetMessage(message);
    SetShortcut(shortcut, modifiers);
}

BMenuItem::BMenuItem(BMenu* submenu, BMessage* message) : BMenuItem(submenu->Name(), message) {
    m_submenu = submenu;
    submenu->m_superitem = this;
    submenu->UpdateSuperitemLabel();
}

BMenuItem::~BMenuItem() {
    if (m_menu)
        m_menu->RemoveItem(this);
    delete m_submenu;
}

void BMenuItem::SetLabel(const char* label) {
    m_label = label ? label : "";
    if (!m_menu)
        return;
    m_menu->ItemsChanged();
    if (m_marked)
        m_menu->UpdateSuperitemLabel();
}

void BMenuItem::SetEnabled(bool enabled) {
    m_enabled = enabled;
    if (m_submenu)
        m_submenu->m_enabled = enabled;
    if (m_menu)
        m_menu->Redraw(this);
}

bool BMenuItem::IsEnabled() const {
    return m_enabled && (!m_submenu || m_submenu->m_enabled) && (!m_menu || m_menu->IsEnabled());
}

void BMenuItem::SetMarked(bool marked) {
    m_marked = marked;
    if (m_menu)
        m_menu->ItemMarked(this);
}

void BMenuItem::SetShortcut(char shortcut, uint32 modifiers) {
    m_shortcut = shortcut;
    m_modifiers = shortcut ? modifiers | B_COMMAND_KEY : 0;
    if (m_menu)
        m_menu->ItemsChanged();
}

char BMenuItem::Shortcut(uint32* modifiers) const {
    if (modifiers)
        *modifiers = m_modifiers;
    return m_shortcut;
}

BRect BMenuItem::Frame() const {
    if (m_menu)
        m_menu->LayOut();
    return m_frame;
}

status_t BMenuItem::Invoke(BMessage* message) {
    if (!IsEnabled())
        return B_NOT_ALLOWED;
    if (m_menu && m_menu->IsRadioMode())
        SetMarked(true);
    if (!message && !Message())
        return B_BAD_VALUE;

    BMessage copy(message ? *message : *Message());
    copy.AddInt32("index", m_menu ? m_menu->IndexOf(this) : -1);
    copy.AddInt64("when", system_time());
    copy.AddPointer("source", this);
    if (Messenger() != BMessenger())
        return BInvoker::Invoke(&copy);

    // A pop-up menu hangs from no window; it belongs to the one that opened it.
    BLooper* caller = BLooper::LooperForThread(current_thread());
    return caller ? caller->PostMessage(&copy) : B_BAD_VALUE;
}

void BMenuItem::ReplaceTarget(const BMessenger& from, const BMessenger& to) {
    if (Messenger() == from)
        SetTarget(to);
    if (m_submenu) {
        for (BMenuItem* item : m_submenu->m_items)
            item->ReplaceTarget(from, to);
    }
}

void BMenuItem::GetContentSize(float* width, float* height) {
    font_height metrics;
    m_menu->GetFontHeight(&metrics);
    *width = std::ceil(m_menu->StringWidth(Label()));
    *height = std::ceil(metrics.ascent) + std::ceil(metrics.descent);
}

void BMenuItem::DrawContent() {
    BFont font;
    m_menu->GetFont(&font);
    const float x = m_menu->PenLocation().x;
    m_menu->DrawString(font.Truncated(m_label, m_frame.right - x).c_str(),
                       BPoint(x, theme::CenteredBaseline(m_menu, m_frame)));
}

void BMenuItem::Draw() {
    if (IsSelected()) {
        const bool inColumn = m_menu->Layout() == B_ITEMS_IN_COLUMN;
        const bool inMatrix = m_menu->Layout() == B_ITEMS_IN_MATRIX;
        const rgb_color color = inMatrix ? theme::kText : theme::kSelection;
        theme::DrawPlate(m_menu, m_frame.InsetByCopy(inColumn ? kHighlightInset : 0, 0), color,
                         B_TRANSPARENT_COLOR, inMatrix ? 0 : theme::kCornerRadius);
    }
    m_menu->PushState();
    m_menu->SetLowColor(IsSelected() ? theme::kSelection : m_menu->ViewColor());
    m_menu->SetHighColor(theme::LabelColor(IsEnabled()));
    m_menu->SetDrawingMode(B_OP_OVER);
    m_menu->MovePenTo(ContentLocation());
    DrawContent();
    m_menu->PopState();
    if (m_menu->Layout() == B_ITEMS_IN_COLUMN)
        DrawDecorations();
}

void BMenuItem::DrawDecorations() {
    const rgb_color color = IsEnabled() ? theme::kTextSecondary : theme::kTextDisabled;
    if (m_marked) {
        const BRect gutter(m_frame.left + kHighlightInset + 2, m_frame.top, ContentLocation().x - 3,
                           m_frame.bottom);
        theme::DrawCheckMark(m_menu, gutter, IsEnabled() ? theme::kAccent : color);
    }
    if (m_submenu) {
        BRect arrow = m_frame;
        arrow.left = arrow.right - kArrowWidth;
        theme::DrawArrow(m_menu, arrow, theme::Direction::Right, color);
    } else if (m_shortcut) {
        const std::string text = ShortcutText();
        const float x = m_frame.right - kShortcutMargin - m_menu->StringWidth(text.c_str());
        m_menu->SetHighColor(color);
        m_menu->DrawString(text.c_str(), BPoint(x, theme::CenteredBaseline(m_menu, m_frame)));
    }
}

void BMenuItem::Highlight(bool) {
    m_menu->Redraw(this);
}

void BMenuItem::ContentChanged() {
    if (m_menu)
        m_menu->ItemsChanged();
}

bool BMenuItem::IsSelected() const {
    return m_menu && m_menu->m_selected == this;
}

BPoint BMenuItem::ContentLocation() const {
    const BRect frame = Frame();
    if (!m_menu || m_menu->Layout() == B_ITEMS_IN_MATRIX)
        return frame.LeftTop();
    return {frame.left + m_menu->ContentInset(),
            frame.top + std::floor((frame.Height() + 1 - m_contentHeight) / 2)};
}

std::string BMenuItem::ShortcutText() const {
    std::string text = "Ctrl+";
    if (m_modifiers & B_CONTROL_KEY)
        text += "Alt+";
    if (m_modifiers & B_OPTION_KEY)
        text += "Super+";
    if (m_modifiers & B_SHIFT_KEY)
        text += "Shift+";
    return text + static_cast<char>(std::toupper(static_cast<uint8>(m_shortcut)));
}

float BMenuItem::TrailingWidth() const {
    if (!m_shortcut)
        return kArrowWidth;
    return kShortcutGap + std::ceil(m_menu->StringWidth(ShortcutText().c_str())) + kShortcutMargin;
}
