/*
 * Fills a menu of 32 columns and 8 rows with one swatch for each palette index, left to right and
 * then down. The cells take their size from the item, so menu and items fit each other.
 */
#include "toolkit/widgets/colours/LibColorMenu.h"

#include "platform/interface/Palette.h"
#include "toolkit/shell/LibLayout.h"
#include "toolkit/widgets/colours/ColorMenuItem.h"

namespace {

constexpr int32 kColumns = 32;
constexpr int32 kRows = 8;
constexpr float kCell = ColorMenuItem::kSize;

} // namespace

LibColorMenu::LibColorMenu(const char* name) : BMenu(name, kColumns * kCell, kRows * kCell) {
    for (int32 index = 0; index < kColumns * kRows; ++index) {
        rgb_color color = PaletteColorAt(static_cast<uint8>(index));
        // The palette's transparent entry would make whatever it is chosen for vanish.
        color.alpha = 255;
        // Index 33, for example, lands in column 1 of row 1, at (9, 9).
        AddItem(new ColorMenuItem(color),
                LibRect(kCell * static_cast<float>(index % kColumns),
                        kCell * static_cast<float>(index / kColumns), kCell, kCell));
    }
}
