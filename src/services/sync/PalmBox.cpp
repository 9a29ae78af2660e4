/*
 * Draws a bordered box with one bitmap repeated down its left side, loaded when the count is not
 * zero.
 */
#include "services/sync/PalmBox.h"

#include "foundation/files/qResources.h"
#include "platform/interface/BBitmap.h"

PalmBox::PalmBox(BRect frame, const char* name, const char* label, int imageCount)
    : BBox(frame, name, B_FOLLOW_LEFT | B_FOLLOW_TOP,
           B_WILL_DRAW | B_FRAME_EVENTS | B_NAVIGABLE_JUMP, B_FANCY_BORDER),
      m_imageCount(imageCount),
      m_image(imageCount != 0 ? qResources().GetBitmap("QF:PALM_IMAGE") : nullptr) {
    SetLabel(label);
}

PalmBox::~PalmBox() = default;

void PalmBox::Draw(BRect updateRect) {
    SetDrawingMode(B_OP_OVER);
    // Rows count from 1, so three pictures have their tops at 25, 50 and 75. A null image draws
    // none.
    for (int row = 1; m_image && row <= m_imageCount; ++row)
        DrawBitmap(m_image.get(), BPoint(4, kRowHeight * static_cast<float>(row)));
    BBox::Draw(updateRect);
}
