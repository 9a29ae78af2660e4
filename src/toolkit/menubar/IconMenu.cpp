/*
 * Draws the program's mini icon as a menu title. The constructor loads the icon once, and a null
 * m_icon makes DrawContent fall back to the label.
 */
#include "toolkit/menubar/IconMenu.h"

#include "platform/interface/Icons.h"
#include "platform/interface/menus/BMenu.h"

#include <cmath>

namespace {

constexpr BRect kIconBounds(0, 0, 15, 15);
constexpr float kIconLeft = 8;

} // namespace

IconMenu::IconMenu(BMenu* submenu)
    : BMenuItem(submenu), m_icon(std::make_unique<BBitmap>(kIconBounds, B_CMAP8)) {
    if (GetProgramIcon(nullptr, m_icon.get(), B_MINI_ICON) != B_OK)
        m_icon.reset();
}

void IconMenu::GetContentSize(float* width, float* height) {
    *width = kIconBounds.Width();
    *height = kIconBounds.Height();
}

void IconMenu::DrawContent() {
    if (!m_icon)
        return BMenuItem::DrawContent();
    float barWidth = 0;
    float barHeight = 0;
    Menu()->GetPreferredSize(&barWidth, &barHeight);
    // Centres the icon in the bar, one pixel higher: for a bar height of 19, (19 - 15) / 2 - 1
    // gives 1.
    const float top = std::round((barHeight - kIconBounds.Height()) / 2 - 1);
    Menu()->SetDrawingMode(B_OP_OVER);
    Menu()->DrawBitmap(m_icon.get(), kIconBounds.OffsetByCopy(kIconLeft, top));
}
