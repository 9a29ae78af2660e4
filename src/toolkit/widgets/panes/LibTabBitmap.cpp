/*
 * Draws a tab's picture and then its label at fixed distances from the tab's frame. The
 * constructors fill m_bitmap from a named resource or from raw palette bytes, and DrawLabel skips
 * the picture when there is none.
 */
#include "toolkit/widgets/panes/LibTabBitmap.h"

#include "foundation/files/qResources.h"
#include "platform/interface/BBitmap.h"
#include "platform/interface/BView.h"
#include "toolkit/Colors.h"

#include <cmath>

namespace {

constexpr BRect kPictureBounds(0, 0, 15, 15);
constexpr float kPictureIndent = 8;
/// From the tab's bottom-left corner to the start of the baseline.
constexpr BPoint kLabelOffset(31, -6);

} // namespace

LibTabBitmap::LibTabBitmap(const char* imageName) : m_bitmap(qResources().GetBitmap(imageName)) {}

LibTabBitmap::LibTabBitmap(const void* bits)
    : m_bitmap(std::make_unique<BBitmap>(kPictureBounds, B_CMAP8)) {
    // The whole length of the bitmap is copied, so the caller's array must hold BitsLength()
    // bytes.
    if (bits)
        m_bitmap->SetBits(bits, m_bitmap->BitsLength(), 0, B_CMAP8);
}

LibTabBitmap::~LibTabBitmap() = default;

void LibTabBitmap::DrawLabel(BView* owner, BRect frame) {
    if (m_bitmap) {
        // Centres a picture 16 pixels high: in a frame of height 24, (24 - 15) / 2 is 4.5 and the
        // drop becomes 5.
        const float drop = std::ceil((frame.Height() - kPictureBounds.Height()) / 2);
        owner->SetDrawingMode(B_OP_OVER);
        owner->DrawBitmap(m_bitmap.get(), frame.LeftTop() + BPoint(kPictureIndent, drop));
        owner->SetDrawingMode(B_OP_COPY);
    }
    // Tabs are squeezed together in a narrow window.
    const std::string label = owner->Font().Truncated(Label(), frame.Width() - kLabelOffset.x);
    owner->SetHighColor(black_color);
    owner->DrawString(label.c_str(), frame.LeftBottom() + kLabelOffset);
}
