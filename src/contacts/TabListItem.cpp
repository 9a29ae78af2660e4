/*
 * Draws a filter tab as a raised label of fixed height: the background first, then the selection,
 * the name and the outline, each over the one before.
 */
#include "contacts/TabListItem.h"

#include "platform/interface/BView.h"
#include "platform/interface/Theme.h"
#include "toolkit/Colors.h"

void TabListItem::Update(BView* owner, const BFont* font) {
    BListItem::Update(owner, font);
    // Comes after the base class, which sets a height from the font and would otherwise undo this
    // one.
    SetHeight(15);
}

void TabListItem::DrawItem(BView* owner, BRect frame, bool) {
    const float top = frame.top;
    const float right = frame.right;
    const float bottom = frame.bottom;

    owner->EraseRect(frame, owner->ViewColor());
    // A light grey would not show against the panel.
    if (IsSelected())
        owner->EraseRect(BRect(frame.left, top + 2, right - 1, bottom - 2), theme::kSelection);

    owner->SetHighColor(Q_BLACK_COLOR);
    // Draws only the strokes of the letters, so the selection colour stays visible around them.
    // Copy mode is restored for whatever is drawn next.
    owner->SetDrawingMode(B_OP_OVER);
    owner->DrawString(m_name.String(), BPoint(4, bottom - 3));
    owner->SetDrawingMode(B_OP_COPY);

    // The count must cover the lines added below. White at the top and dark at the right and
    // bottom make the tab look raised.
    owner->BeginLineArray(7);
    owner->AddLine({0, top}, {1, top + 1}, white_color);
    owner->AddLine({2, top + 1}, {right - 2, top + 1}, white_color);
    owner->AddLine({right - 2, top + 1}, {right, top + 3}, white_color);
    owner->AddLine({right, top + 3}, {right, bottom - 3}, dark_shadow_color);
    owner->AddLine({right, bottom - 3}, {right - 2, bottom - 1}, dark_shadow_color);
    owner->AddLine({right - 2, bottom - 1}, {frame.left + 2, bottom - 1}, dark_shadow_color);
    owner->AddLine({frame.left + 1, bottom - 1}, {frame.left, bottom}, dark_shadow_color);
    owner->EndLineArray();
}
