#pragma once

#include "platform/interface/Palette.h"

/// Alpha counts.
inline bool lib_is_same_color(rgb_color a, rgb_color b) {
    return a == b;
}

/// The nearest colour of the 256-colour palette.
inline rgb_color lib_nearest_system_color(rgb_color color) {
    return PaletteColorAt(PaletteIndexFor(color));
}

inline rgb_color lib_nearest_system_color(uint8 red, uint8 green, uint8 blue, uint8 alpha = 255) {
    return lib_nearest_system_color(rgb_color{red, green, blue, alpha});
}
