#pragma once

#include "platform/support/BRect.h"
#include "printing/content/PageCell.h"

#include <array>

class BMessage;

/// The bars that divide a page, as fractions of its height and width. Those in use come first, in
/// ascending order.
struct PageGuides {
    static constexpr int32 kCount = 5;
    /// A bar that is not in use lies on the far edge.
    static constexpr float kFree = 1;
    using Bars = std::array<float, kCount>;

    void Archive(BMessage& layout) const;
    void Restore(const BMessage& layout);

    /// The part of `area` between the boundaries of a valid cell.
    BRect CellRect(const PageCell& cell, BRect area) const;

    Bars horizontal{kFree, kFree, kFree, kFree, kFree};
    Bars vertical{kFree, kFree, kFree, kFree, kFree};
};
