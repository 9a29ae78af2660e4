/*
 * Draws a frame with a caption that interrupts its top edge. The caption is drawn first, then
 * clipped out so that the border cannot run through it. Changing the label or the border repaints
 * the whole box.
 */
#include "platform/interface/controls/BBox.h"

#include <cmath>

#include "platform/interface/Theme.h"
#include "platform/interface/controls/ControlSupport.h"

namespace {

constexpr float kLabelLeft = 10;
constexpr float kLabelPadding = 3;
constexpr float kLabelSize = 11;

} // namespace

BBox::BBox(BRect frame, const char* name, uint32 resizingMode, uint32 flags, border_style border)
    : BView(frame, name, resizingMode, flags | B_WILL_DRAW | B_FULL_UPDATE_ON_RESIZE),
      m_border(border) {
    SetFont(be_bold_font);
    SetFontSize(kLabelSize);
}

void BBox::SetLabel(const char* label) {
    m_label = label ? label : "";
    Invalidate();
}

void BBox::SetBorder(border_style border) {
    m_border = border;
    Invalidate();
}

void BBox::AttachedToWindow() {
    m_background.Adopt(*this);
}

void BBox::Draw(BRect) {
    const SavedGraphicsState saved(this);
    BRect frame = Bounds();
    // Leaves 10 units free at either side, so a long label is shortened before it reaches the
    // corners.
    const std::string label = Font().Truncated(m_label, frame.Width() - 2 * kLabelLeft);
    const BRect caption(kLabelLeft, 0, kLabelLeft + std::ceil(StringWidth(label.c_str())),
                        LineHeight(*this) - 1);
    if (!m_label.empty()) {
        SetDrawingMode(B_OP_OVER);
        SetHighColor(theme::kText);
        DrawString(label.c_str(), BPoint(caption.left, theme::CenteredBaseline(this, caption)));

        BRegion aroundCaption(frame);
        aroundCaption.Exclude(caption.InsetByCopy(-kLabelPadding, 0));
        // Must follow the text, which lies in the very area that this shuts off.
        ConstrainClippingRegion(&aroundCaption);
        // Lowers the top edge to the middle of the caption: a line height of 14 gives a `Height()`
        // of 13 and a shift of 6.
        frame.top += std::floor(caption.Height() / 2);
    }
    if (m_border != B_NO_BORDER) {
        theme::DrawPlate(this, frame, B_TRANSPARENT_COLOR, theme::kBorderLight,
                         m_border == B_FANCY_BORDER ? theme::kCornerRadius : 0);
    }
}
