#pragma once

#include "platform/support/Color.h"

/// An `rgb_color` that settings can store as one number. Opaque white at first.
class GColor : public rgb_color {
public:
    GColor() : rgb_color{255, 255, 255, 255} {}
    GColor(rgb_color color) : rgb_color(color) {}
    GColor(uint8 r, uint8 g, uint8 b, uint8 a = 255) : rgb_color{r, g, b, a} {}
    explicit GColor(int32 packed) { UnPack(packed); }

    void SetTo(uint8 r, uint8 g, uint8 b, uint8 a = 255) { *this = GColor(r, g, b, a); }

    /// 0xRRGGBBAA.
    int32 Pack() const;
    void UnPack(int32 packed);

    /// Divides red, green and blue by the factor, so one below 1 brightens.
    void Brighten(float factor);
    /// Multiplies them by it, so one below 1 darkens.
    void Lighten(float factor);

    /// Every colour can be shown as it is, so there is nothing to do.
    void CheckAgainstSystem() {}

    void PrintToStream() const;
};
