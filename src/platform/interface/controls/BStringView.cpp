/*
 * Draws one line of text at the bottom of its frame, aligned to the left, centre or right.
 */
#include "platform/interface/controls/BStringView.h"

#include <cmath>

#include "platform/interface/controls/ControlSupport.h"

BStringView::BStringView(BRect frame, const char* name, const char* text, uint32 resizingMode,
                         uint32 flags)
    : BView(frame, name, resizingMode, flags | B_WILL_DRAW | B_FULL_UPDATE_ON_RESIZE),
      m_text(text ? text : "") {}

void BStringView::SetText(const char* text) {
    m_text = text ? text : "";
    Invalidate();
}

void BStringView::SetAlignment(alignment where) {
    m_alignment = where;
    Invalidate();
}

void BStringView::AttachedToWindow() {
    m_background.Adopt(*this);
}

void BStringView::Draw(BRect) {
    const BRect bounds = Bounds();
    const float spare = bounds.Width() - StringWidth(Text());
    float left = bounds.left;
    // A width of 100 and a text of 60 leave 40: the text moves by 20 when centred and by 40 at the
    // right. A text wider than the view makes this negative and starts left of the edge.
    if (m_alignment != B_ALIGN_LEFT)
        left += std::round(m_alignment == B_ALIGN_RIGHT ? spare : spare / 2);
    font_height height;
    GetFontHeight(&height);
    DrawString(Text(), BPoint(left, bounds.bottom - std::ceil(height.descent)));
}

// Both pointers are written without a test, so neither may be null.
void BStringView::GetPreferredSize(float* width, float* height) {
    *width = std::ceil(StringWidth(Text())) + 1;
    *height = LineHeight(*this) + 1;
}
