#pragma once

#include "platform/support/Types.h"

/// The boundaries that enclose an item: 0 is the page's top or left edge, 1 to 5 are the bars, and
/// 6 is the far edge.
struct PageCell {
    static constexpr int32 kFarEdge = 6;

    /// The horizontal boundaries, above and below.
    int32 hfrom = 0;
    int32 hto = kFarEdge;
    /// The vertical boundaries, left and right.
    int32 vfrom = 0;
    int32 vto = kFarEdge;

    constexpr bool IsValid() const {
        return 0 <= hfrom && hfrom < hto && hto <= kFarEdge && 0 <= vfrom && vfrom < vto &&
               vto <= kFarEdge;
    }
    constexpr bool operator==(const PageCell&) const = default;
};
