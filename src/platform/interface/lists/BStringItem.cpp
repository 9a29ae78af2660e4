/*
 * Draws a list item as a single line of text, cut to the width of its row and coloured by whether
 * the item is enabled.
 */
#include "platform/interface/lists/BStringItem.h"

#include "platform/interface/BView.h"
#include "platform/interface/Theme.h"

namespace {

constexpr float kTextInset = 4;

} // namespace

BStringItem::BStringItem(const char* text, uint32 outlineLevel, bool expanded)
    : BListItem(outlineLevel, expanded), m_text(text ? text : "") {}

void BStringItem::DrawItem(BView* owner, BRect frame, bool complete) {
    // Erasing has to come first, or it would wipe out the selection drawn next.
    if (complete)
        owner->EraseRect(frame, owner->ViewColor());
    if (IsSelected())
        theme::DrawSelection(owner, frame);
    const std::string shown = owner->Font().Truncated(m_text, frame.Width() - kTextInset);
    owner->SetHighColor(theme::LabelColor(IsEnabled()));
    owner->DrawString(shown.c_str(),
                      BPoint(frame.left + kTextInset, theme::CenteredBaseline(owner, frame)));
}
