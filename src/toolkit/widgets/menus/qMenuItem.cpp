/*
 * Makes room for a picture in front of a menu item's label and draws it there. GetContentSize
 * widens the measured item by LabelIndent, and DrawContent moves the pen by the same amount, so
 * the label lands beyond the space that was reserved. Without a picture both leave the work to
 * BMenuItem.
 */
#include "toolkit/widgets/menus/qMenuItem.h"

#include "foundation/files/qResources.h"
#include "platform/interface/BBitmap.h"
#include "platform/interface/menus/BMenu.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kLabelGap = 6;

} // namespace

qMenuItem::qMenuItem(const char* label, BMessage* message, char shortcut, uint32 modifiers)
    : BMenuItem(label, message, shortcut, modifiers) {}

qMenuItem::~qMenuItem() = default;

void qMenuItem::SetBitmap(const char* resourceName) {
    m_bitmap.reset(resourceName ? qResources().GetBitmap(resourceName) : nullptr);
    ContentChanged();
}

float qMenuItem::LabelIndent() const {
    // Needs a picture, so callers test m_bitmap first. A picture 16 pixels wide has a
    // Bounds().Width() of 15, which gives an indent of 21.
    return m_bitmap->Bounds().Width() + kLabelGap;
}

void qMenuItem::GetContentSize(float* width, float* height) {
    BMenuItem::GetContentSize(width, height);
    if (!m_bitmap)
        return;
    *width += LabelIndent();
    *height = std::max(*height, m_bitmap->Bounds().Height());
}

void qMenuItem::DrawContent() {
    if (m_bitmap) {
        const BRect frame = Frame();
        const BPoint content = ContentLocation();
        const float top = frame.top + (frame.Height() - m_bitmap->Bounds().Height()) / 2;
        Menu()->SetDrawingMode(IsEnabled() ? B_OP_OVER : B_OP_BLEND);
        Menu()->DrawBitmap(m_bitmap.get(), BPoint(content.x, std::ceil(top)));
        Menu()->SetDrawingMode(B_OP_OVER);
        Menu()->MovePenTo(content.x + LabelIndent(), content.y);
    }
    BMenuItem::DrawContent();
}
