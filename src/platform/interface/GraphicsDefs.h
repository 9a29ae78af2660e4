#pragma once

#include "platform/support/Color.h"

inline constexpr rgb_color B_TRANSPARENT_COLOR = {255, 255, 255, 0};

/// Eight rows of eight pixels: a set bit paints the high colour, a clear one the low colour.
struct pattern {
    /// The top row is the highest byte, and a row's leftmost pixel its highest bit.
    constexpr explicit pattern(uint64 rows) : bits(rows) {}

    constexpr bool IsHigh(int x, int y) const { return bits >> (63 - 8 * y - x) & 1; }
    constexpr bool operator==(const pattern&) const = default;

    uint64 bits;
};

inline constexpr pattern B_SOLID_HIGH(UINT64_MAX);
inline constexpr pattern B_SOLID_LOW(0);
inline constexpr pattern B_MIXED_COLORS(0xaa55aa55aa55aa55);

/// In every mode, what is transparent in a bitmap or a colour lets the background through.
enum drawing_mode {
    B_OP_COPY,
    B_OP_OVER,   ///< A mixed pattern leaves its low pixels alone.
    B_OP_INVERT, ///< Flips the pixels whatever the colour; a second time restores them.
    B_OP_BLEND,  ///< Half strength; a bitmap also loses its colour. The look of a disabled picture.
    B_OP_ALPHA,
};

/// These values are stored in archived bitmaps. A 32-bit pixel is blue, green, red, alpha.
enum color_space : int32 {
    B_NO_COLOR_SPACE = 0,
    B_CMAP8 = 1,
    B_RGB32 = 2,
    B_RGBA32 = 3,
};
