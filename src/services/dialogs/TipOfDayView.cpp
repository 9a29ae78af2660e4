/*
 * Paints a grey strip on the left, a picture over it and a heading along the top, leaving the area
 * from kMargin on for a child view.
 */
#include "services/dialogs/TipOfDayView.h"

#include "foundation/files/qResources.h"
#include "platform/interface/BBitmap.h"
#include "toolkit/Colors.h"

namespace {

constexpr rgb_color kStripColor{176, 176, 176};
constexpr rgb_color kHeadingColor{200, 200, 200};

} // namespace

TipOfDayView::TipOfDayView(BRect frame)
    : BView(frame, "topofdayview", B_FOLLOW_ALL_SIDES, B_WILL_DRAW),
      m_picture(qResources().GetBitmap("QF:TIP_IMAGE")) {
    SetFontSize(18);
}

// Defined here because unique_ptr needs the complete BBitmap, which the header only declares.
TipOfDayView::~TipOfDayView() = default;

void TipOfDayView::Draw(BRect) {
    SetHighColor(kStripColor);
    FillRect(BRect(0, 0, kMargin - 1, Bounds().bottom));
    if (m_picture) {
        // Over mode skips the picture's transparent pixels, so the strip shows through; copy mode
        // is then restored for later drawing.
        SetDrawingMode(B_OP_OVER);
        DrawBitmap(m_picture.get(), BPoint(5, 5));
        SetDrawingMode(B_OP_COPY);
    }
    SetHighColor(kHeadingColor);
    FillRect(BRect(kMargin, 0, Bounds().right, kMargin - 1));
    SetHighColor(black_color);
    SetLowColor(kHeadingColor);
    DrawString("Did you know…", BPoint(50, 25));
}
