#include "platform/interface/menus/BSeparatorItem.h"

#include "platform/interface/Theme.h"
#include "platform/interface/menus/BMenu.h"

#include <cmath>

BSeparatorItem::BSeparatorItem() : BMenuItem("", nullptr) {
    BMenuItem::SetEnabled(false);
}

void BSeparatorItem::SetEnabled(bool) {}

void BSeparatorItem::GetContentSize(float* width, float* height) {
    *width = 0;
    *height = 2;
}

void BSeparatorItem::Draw() {
    const BRect line = Frame().InsetByCopy(6, 0);
    const float y = std::floor((line.top + line.bottom) / 2);
    Menu()->SetHighColor(theme::kBorderLight);
    Menu()->StrokeLine(BPoint(line.left, y), BPoint(line.right, y));
}
