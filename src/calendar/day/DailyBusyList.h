#pragma once

#include "foundation/LinkList.h"
#include "foundation/time/LibTime.h"
#include "platform/support/BRect.h"

class BView;

/// A stretch of the day, and the bar that marks it.
struct DailyBusy : BRect {
    LibTime start;
    LibTime end;
    bool unavailable = false;

    bool operator==(const DailyBusy& other) const {
        return start == other.start && end == other.end;
    }
    bool operator>(const DailyBusy& other) const { return start > other.start && end > other.end; }
};

/// The bars beside the day's time labels. The grid places their rectangles.
class DailyBusyList : public LinkList<DailyBusy> {
public:
    /// Lengthens the first bar that the stretch overlaps at one end, or else makes a new one.
    void Add(const LibTime& start, const LibTime& end, bool unavailable);
    void Draw(BView* view) const;
};
