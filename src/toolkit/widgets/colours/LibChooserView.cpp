/*
 * Lays out the colour control beside two swatches and repaints them from the stored old colour and
 * the control's present value. The new colour is kept nowhere else, so the control is its one
 * source.
 */
#include "toolkit/widgets/colours/LibChooserView.h"

#include "platform/interface/controls/BColorControl.h"

namespace {

// Encloses the two halves below, which meet between 38 and 39.
constexpr BRect kSwatch(344, 5, 374, 72);
constexpr BRect kOldColor(344, 5, 374, 38);
constexpr BRect kNewColor(344, 39, 374, 72);

} // namespace

LibChooserView::LibChooserView(BRect frame)
    : BView(frame, "view", B_FOLLOW_ALL, B_WILL_DRAW),
      m_control(new BColorControl(BPoint(5, 5), B_CELLS_32x8, 8, "color_choice",
                                  new BMessage(kColorChanged))) {
    SetViewColor(theme::kPanel);
    AddChild(m_control);
}

void LibChooserView::SetColor(rgb_color color) {
    m_initialColor = rgb_color{color.red, color.green, color.blue};
    m_control->SetValue(color);
    Invalidate();
}

rgb_color LibChooserView::Color() const {
    return m_control->ValueAsColor();
}

void LibChooserView::Draw(BRect) {
    EraseRect(kOldColor, m_initialColor);
    EraseRect(kNewColor, Color());
    // The border comes last because it shares its outer pixels with the fills.
    SetHighColor(theme::kBorder);
    StrokeRect(kSwatch);
}

void LibChooserView::MouseDown(BPoint where) {
    if (kOldColor.Contains(where))
        SetColor(m_initialColor);
}
