/*
 * Builds the 256-colour table at compile time and searches it for the nearest match to a colour.
 * The table is filled strictly in order, so the position of each entry follows from how many were
 * added before it. The reverse map in system_colors is made by running the same search over every
 * 15-bit colour.
 */
#include "platform/interface/Palette.h"

#include "platform/interface/GraphicsDefs.h"

#include <array>
#include <climits>

namespace {

constexpr int kGreySteps = 32;
constexpr uint8 kCubeLevels[] = {0, 51, 102, 152, 203, 255};
constexpr int kOutlineArrowIndex = 0x66;
constexpr rgb_color kOutlineArrowColor = {160, 168, 180};

// What the program's settings and widgets ask for by name, and the cube lacks.
constexpr rgb_color kNamedColors[] = {
    {242, 242, 242}, {250, 250, 250}, {108, 108, 108}, {100, 100, 100}, {240, 241, 243},
    {140, 179, 240}, {255, 175, 19},  {215, 230, 255}, {38, 112, 201},  {0, 99, 0},
    {77, 113, 191},  {255, 255, 80},  {175, 123, 0},   {134, 193, 255},
};

using Colors = std::array<rgb_color, 256>;

constexpr Colors MakeColors() {
    Colors colors;
    int count = 0;
    const auto add = [&](rgb_color color) {
        // Reserves this fixed index: the colour that would have landed here moves to the next
        // place.
        if (count == kOutlineArrowIndex)
            colors[count++] = kOutlineArrowColor;
        colors[count++] = color;
    };
    for (int step = 0; step < kGreySteps; ++step) {
        const auto level = static_cast<uint8>(step * 8);
        add({level, level, level});
    }
    // The darkest mixtures can hardly be told apart, and give their places to the named colours.
    for (uint8 red : kCubeLevels) {
        for (uint8 green : kCubeLevels) {
            for (uint8 blue : kCubeLevels) {
                const bool grey = red == green && green == blue;
                // Leaves out the three mixtures with one channel at 51 and the others at 0. The
                // count then comes out exactly: 32 greys, 207 cube colours, 14 named ones, the
                // arrow colour and white fill 0 to 254.
                const bool murky = red + green + blue == 51;
                if (!grey && !murky)
                    add({red, green, blue});
            }
        }
    }
    for (rgb_color color : kNamedColors)
        add(color);
    // Needed separately, since the greys end at 248 and the cube loop skips its own greys, white
    // among them.
    add({255, 255, 255});
    colors[B_TRANSPARENT_MAGIC_CMAP8] = B_TRANSPARENT_COLOR;
    return colors;
}

constexpr Colors kColors = MakeColors();
// Fails to compile if a change to the colours above shifts the count.
static_assert(kColors[B_TRANSPARENT_MAGIC_CMAP8 - 1] == rgb_color{255, 255, 255});

} // namespace

uint8 PaletteIndexFor(rgb_color color) {
    if (color.alpha == 0)
        return B_TRANSPARENT_MAGIC_CMAP8;
    uint8 best = 0;
    int bestDistance = INT_MAX;
    // The transparent entry is not a candidate. An exact match ends the search, and of equally
    // near colours the lowest index wins.
    for (uint8 index = 0; index < B_TRANSPARENT_MAGIC_CMAP8 && bestDistance > 0; ++index) {
        const int red = kColors[index].red - color.red;
        const int green = kColors[index].green - color.green;
        const int blue = kColors[index].blue - color.blue;
        // Weighted by channel, with green counting most. The largest possible sum, 9 * 255 * 255,
        // fits easily in an int.
        const int distance = 3 * red * red + 4 * green * green + 2 * blue * blue;
        if (distance < bestDistance) {
            best = index;
            bestDistance = distance;
        }
    }
    return best;
}

rgb_color PaletteColorAt(uint8 index) {
    return kColors[index];
}

const color_map* system_colors() {
    // Made on the first call and kept for the life of the process.
    static const color_map map = [] {
        color_map made;
        for (size_t index = 0; index < kColors.size(); ++index)
            made.color_list[index] = kColors[index];
        // The top step stands for full strength, or white would come out as a light grey.
        const auto level = [](int bits) {
            // The mask drops the bits of the channels above. A step of 30 gives 240, and 31 gives
            // 255 instead of 248.
            return static_cast<uint8>((bits & 31) == 31 ? 255 : (bits & 31) << 3);
        };
        for (int key = 0; key < 32768; ++key)
            made.index_map[key] = PaletteIndexFor({level(key >> 10), level(key >> 5), level(key)});
        return made;
    }();
    return &map;
}
