/*
 * Packs a colour into 32 bits and back, and scales its channels; alpha is packed but not scaled.
 */
#include "toolkit/widgets/colours/GColor.h"

#include <algorithm>
#include <cstdio>

namespace {

// Cuts to 0..255 and drops the fraction; without the limit, converting a larger float would be
// undefined.
uint8 ToChannel(float level) {
    return level > 0 ? static_cast<uint8>(std::min(level, 255.0f)) : 0;
}

} // namespace

int32 GColor::Pack() const {
    // Unsigned before the shift, since red reaches the top bit: 255, 128, 0, 255 gives 0xFF8000FF.
    return static_cast<int32>(uint32{red} << 24 | uint32{green} << 16 | uint32{blue} << 8 | alpha);
}

void GColor::UnPack(int32 packed) {
    SetTo(static_cast<uint8>(packed >> 24), static_cast<uint8>(packed >> 16),
          static_cast<uint8>(packed >> 8), static_cast<uint8>(packed));
}

void GColor::Brighten(float factor) {
    for (uint8* channel : {&red, &green, &blue})
        *channel = factor != 0 ? ToChannel(*channel / factor) : 255;
}

void GColor::Lighten(float factor) {
    for (uint8* channel : {&red, &green, &blue})
        *channel = ToChannel(*channel * factor);
}

void GColor::PrintToStream() const {
    std::fprintf(stderr, "GColor: r: %d, g: %d, b: %d, a: %d\n", red, green, blue, alpha);
}
