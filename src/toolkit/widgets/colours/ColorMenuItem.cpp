/*
 * Gives a menu item a fixed square size and fills it with its colour in place of a label.
 */
#include "toolkit/widgets/colours/ColorMenuItem.h"

#include "platform/interface/menus/BMenu.h"

ColorMenuItem::ColorMenuItem(rgb_color color, BMessage* message)
    : BMenuItem("", message), m_color(color) {}

ColorMenuItem::ColorMenuItem(BMenu* submenu) : BMenuItem(submenu) {}

void ColorMenuItem::GetContentSize(float* width, float* height) {
    *width = kSize;
    *height = kSize;
}

void ColorMenuItem::DrawContent() {
    // The inset keeps adjoining swatches apart.
    Menu()->EraseRect(Frame().InsetByCopy(1, 1), m_color);
}
