/*
 * Builds the outline triangles as a small SVG text and has it rendered to a bitmap, which the
 * caller owns.
 */
#include "toolkit/table/TableArrows.h"

#include "platform/interface/BBitmap.h"
#include "platform/interface/Palette.h"

#include <cstdio>

namespace {

// Corners rather than pixels, so that the arrows are sharp at any scale.
constexpr char TableRightArrowData[] = "3.5,0.5 8.5,5.5 3.5,10.5";
// The right arrow's corners with x and y swapped. The half units let the one-unit outline fall on
// whole pixels.
constexpr char TableDownArrowData[] = "0.5,3.5 10.5,3.5 5.5,8.5";
constexpr uint8 kFillIndex = 0x66;

} // namespace

std::unique_ptr<BBitmap> MakeTableArrow(bool expanded) {
    const rgb_color fill = PaletteColorAt(kFillIndex);
    char source[256];
    // The size of 11 matches bounds that run from 0 to kTableArrowExtent, both ends included.
    std::snprintf(source, sizeof(source),
                  "<svg xmlns='http://www.w3.org/2000/svg' width='11' height='11'><polygon "
                  "points='%s' fill='#%02x%02x%02x' stroke='black' stroke-linejoin='round'/></svg>",
                  expanded ? TableDownArrowData : TableRightArrowData, fill.red, fill.green,
                  fill.blue);
    return BBitmap::FromSvg(source);
}
