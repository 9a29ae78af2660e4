/*
 * Draws a mark supplied by the subclass with the label beside it, leaves clicks to TrackClick(),
 * and derives the preferred size from the same measures.
 */
#include "platform/interface/controls/MarkControl.h"

#include <algorithm>
#include <cmath>

#include "platform/interface/controls/ControlSupport.h"

namespace {

constexpr float kMarkSize = 13;
constexpr float kMarkLeft = 1;
constexpr float kLabelLeft = kMarkLeft + kMarkSize + 4;

} // namespace

void MarkControl::Draw(BRect) {
    const BRect bounds = Bounds();
    // Bounds are inclusive, hence the + 1: a height of 18 covers 19 pixels, so the mark starts at
    // (19 - 13) / 2 = 3.
    const float top = std::floor((bounds.Height() + 1 - kMarkSize) / 2);
    const BRect mark = BRect(0, 0, kMarkSize - 1, kMarkSize - 1).OffsetToCopy(kMarkLeft, top);
    DrawMark(mark);
    SetHighColor(theme::LabelColor(IsEnabled()));
    DrawString(Label(), BPoint(kLabelLeft, theme::CenteredBaseline(this, mark)));
}

void MarkControl::MouseDown(BPoint) {
    TrackClick();
}

void MarkControl::GetPreferredSize(float* width, float* height) {
    *width = kLabelLeft + std::ceil(StringWidth(Label())) + 3;
    *height = std::max(kMarkSize, LineHeight(*this)) + 3;
}
