/*
 * Builds two 16 by 16 cursors from a single text picture. MakeCursor packs the picture into a
 * header of four bytes, an image and a mask, and the two functions return pointers to static
 * arrays, which stay valid and must not be freed.
 */
#include "toolkit/widgets/pictures/ResizeCursors.h"

#include "platform/support/Types.h"

#include <array>

namespace {

constexpr size_t kSize = 16;
constexpr uint8 kHotSpot = 7;
// The image takes 16 rows of 2 bytes, so it fills bytes 4 to 35 and the mask 36 to 67.
constexpr size_t kImageOffset = 4;
constexpr size_t kMaskOffset = 36;

/// '#' is black and '.' white.
constexpr const char* kLeftRight[kSize] = {
    "     .....      ", //
    "     .#.#.      ", //
    "     .#.#.      ", //
    "     .#.#.      ", //
    "   ...#.#...    ", //
    "  .#..#.#..#.   ", //
    " .##..#.#..##.  ", //
    ".######.######. ", //
    " .##..#.#..##.  ", //
    "  .#..#.#..#.   ", //
    "   ...#.#...    ", //
    "     .#.#.      ", //
    "     .#.#.      ", //
    "     .#.#.      ", //
    "     .....      ", //
    "                ",
};

constexpr std::array<uint8, 68> MakeCursor(bool turned) {
    std::array<uint8, 68> cursor = {kSize, 1, kHotSpot, kHotSpot};
    for (size_t y = 0; y < kSize; ++y) {
        for (size_t x = 0; x < kSize; ++x) {
            // Swapping x and y turns the arrows upright. The hot spot has equal coordinates and so
            // fits both pictures.
            const char pixel = turned ? kLeftRight[x][y] : kLeftRight[y][x];
            const size_t byte = 2 * y + x / 8;
            // The leftmost pixel is the highest bit: x = 9 in row 2 is bit 0x40 of byte 5.
            const auto bit = static_cast<uint8>(0x80 >> x % 8);
            if (pixel == '#')
                cursor[kImageOffset + byte] |= bit;
            if (pixel != ' ')
                cursor[kMaskOffset + byte] |= bit;
        }
    }
    return cursor;
}

} // namespace

const void* LeftRightCursor() {
    static constexpr auto kCursor = MakeCursor(false);
    return kCursor.data();
}

const void* UpDownCursor() {
    static constexpr auto kCursor = MakeCursor(true);
    return kCursor.data();
}
