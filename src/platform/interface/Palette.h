#pragma once

#include "platform/support/Color.h"

/// The colours of `B_CMAP8` bitmaps and of the colour control. Index 0 is black, 0 to 31 are the
/// greys in steps of 8, and the program's named colours are all there exactly.
struct color_map {
    rgb_color color_list[256];
    /// The nearest colour for each (red >> 3) << 10 | (green >> 3) << 5 | blue >> 3.
    uint8 index_map[32768];
};

inline constexpr uint8 B_TRANSPARENT_MAGIC_CMAP8 = 255;

const color_map* system_colors();

/// The exact match if there is one, else the nearest; the transparent index for alpha 0.
uint8 PaletteIndexFor(rgb_color color);
rgb_color PaletteColorAt(uint8 index);
