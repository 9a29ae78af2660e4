/*
 * Draws and plays the frames of a busy pointer. Frame computes each one from geometry, and the
 * constructor hands over all of them before Run starts the animation.
 */
#include "finding/BusyCursor.h"

#include <cmath>
#include <numbers>

namespace {

constexpr int32 kFrameCount = 4;
constexpr float kSecondsPerFrame = 0.1F;

constexpr uchar kSize = 16;
constexpr uchar kHotSpot = 7;
// Four header bytes, then 32 bytes of image and 32 of mask, at one bit for each of the 256 pixels:
// 4 + 32 + 32 = 68.
constexpr int kImageOffset = 4;
constexpr int kMaskOffset = 36;

/// A disc with two opposite quarters filled. Half a turn brings it round to the first frame.
std::array<uchar, 68> Frame(int32 index) {
    constexpr double kOuterRadius = 7.4;
    constexpr double kInnerRadius = 6.4;
    // An eighth of a turn for each frame: 0, 45, 90 and 135 degrees.
    const double turn = std::numbers::pi * index / kFrameCount;

    std::array<uchar, 68> cursor = {kSize, 1, kHotSpot, kHotSpot};
    for (int pixel = 0; pixel < kSize * kSize; ++pixel) {
        const int x = pixel % kSize - kHotSpot;
        const int y = pixel / kSize - kHotSpot;
        const double radius = std::hypot(x, y);
        // Pixels outside the disc get no mask bit and stay transparent.
        if (radius > kOuterRadius)
            continue;
        const auto bit = static_cast<uchar>(0x80 >> pixel % 8);
        cursor[kMaskOffset + pixel / 8] |= bit;
        if (radius > kInnerRadius || std::sin(2 * (std::atan2(y, x) - turn)) >= 0)
            cursor[kImageOffset + pixel / 8] |= bit;
    }
    return cursor;
}

} // namespace

BusyCursor::BusyCursor() : AnimateCursor("wait", kFrameCount) {
    for (int32 index = 0; index < kFrameCount; ++index)
        SetCursor(index, Frame(index).data());
    Run(kSecondsPerFrame);
}
