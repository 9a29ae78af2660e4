/*
 * Runs a pop-up menu from a rectangle in a strip. A click draws the proxy pressed, runs the menu
 * until the user is done, then marks and reports the chosen item and draws the proxy released. The
 * marks in the menu are the only record of the choice: the label shown in the strip is looked up
 * from them at each drawing.
 */
#include "toolkit/widgets/lists/AddOnMenuProxy.h"

#include "platform/interface/BWindow.h"
#include "platform/interface/Theme.h"
#include "platform/interface/menus/BMenuItem.h"

#include <algorithm>

namespace {

constexpr float kArrowWidth = 12;
constexpr float kLabelInset = 3;

} // namespace

AddOnMenuProxy::AddOnMenuProxy(const char* name, BRect frame, uint32 command, BView* target,
                               bool radio, bool showLabel, float fontSize)
    : AddOnViewProxy(frame), m_menu(name, radio, false), m_command(command), m_target(target),
      m_showLabel(showLabel) {
    if (fontSize > 0)
        m_menu.SetFontSize(fontSize);
}

void AddOnMenuProxy::AddItem(const char* label, bool marked, bool enabled) {
    // The item carries no message of its own, since `Choose` does the reporting.
    auto* item = new BMenuItem(label, nullptr);
    item->SetMarked(marked);
    item->SetEnabled(enabled);
    m_menu.AddItem(item);
}

void AddOnMenuProxy::AddSeparatorItem() {
    m_menu.AddSeparatorItem();
}

void AddOnMenuProxy::SetMarked(const char* label, bool marked) {
    if (BMenuItem* item = m_menu.FindItem(label))
        item->SetMarked(marked);
}

void AddOnMenuProxy::RemoveItem(const char* label) {
    // An unknown label gives null, and deleting null does nothing.
    delete m_menu.FindItem(label);
}

void AddOnMenuProxy::MakeEmpty() {
    // The last argument has the removed items deleted as well.
    m_menu.RemoveItems(0, m_menu.CountItems(), true);
}

const char* AddOnMenuProxy::Text() const {
    const BMenuItem* item = m_menu.FindMarked();
    return item ? item->Label() : "";
}

void AddOnMenuProxy::MouseDown(BView* strip, BPoint) {
    // This must come before `Go`, which does not return until the menu closes; the pressed look
    // would otherwise not appear in time.
    SetOpen(strip, true);
    // `Go` takes screen coordinates, and gives null when the menu is dismissed without a choice.
    BMenuItem* item = m_menu.Go(strip->ConvertToScreen(BPoint(left, top + 1)));
    if (item)
        Choose(strip, item);
    SetOpen(strip, false);
}

void AddOnMenuProxy::SetOpen(BView* strip, bool open) {
    m_open = open;
    strip->Invalidate();
    // Draws the change now instead of when the window next gets round to it.
    if (BWindow* window = strip->Window())
        window->UpdateIfNeeded();
}

void AddOnMenuProxy::Choose(BView* strip, BMenuItem* item) {
    // In radio mode choosing the marked item again leaves it marked; otherwise it loses its mark.
    // This happens even with command 0, so `Text` follows the choice.
    item->SetMarked(m_menu.IsRadioMode() || !item->IsMarked());
    if (m_command == 0)
        return;

    BMessage report(m_command);
    report.AddString("item", item->Label());
    report.AddBool("marked", item->IsMarked());
    // The target handles the report before this returns, while the proxy is still open; a posted
    // one waits in the window's queue.
    if (m_target)
        m_target->MessageReceived(&report);
    else
        strip->Window()->PostMessage(&report);
}

void AddOnMenuProxy::Draw(BView* strip, bool pressed) {
    if (pressed)
        theme::DrawPlate(strip, *this, theme::kButtonPressed, B_TRANSPARENT_COLOR, 2);

    // In a frame from 10 to 70 the arrow takes 58 to 70 and the text gets the 45 from 13 to 58. A
    // frame narrower than the arrow gives it all its width.
    const BRect arrow(m_showLabel ? std::max(left, right - kArrowWidth) : left, top, right, bottom);
    theme::DrawArrow(strip, arrow, theme::Direction::Down);
    if (!m_showLabel)
        return;

    const float x = left + kLabelInset;
    strip->SetHighColor(theme::kText);
    strip->DrawString(strip->Font().Truncated(Text(), arrow.left - x).c_str(),
                      BPoint(x, theme::CenteredBaseline(strip, *this)));
}
