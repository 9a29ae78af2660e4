/*
 * Gathers stretches of the day into bars, lengthening one where it can, and paints them in a
 * colour for their kind.
 */
#include "calendar/day/DailyBusyList.h"

#include "platform/interface/BView.h"
#include "toolkit/Colors.h"

void DailyBusyList::Add(const LibTime& start, const LibTime& end, bool unavailable) {
    // Only bars of the same kind are lengthened. With a bar from 9:00 to 10:00, adding 9:30 to
    // 11:00 makes it 9:00 to 11:00.
    for (DailyBusy* bar : *this) {
        const bool alike = unavailable == bar->unavailable;
        if (alike && start >= bar->start && start <= bar->end && end > bar->end) {
            bar->end = end;
            return;
        }
        if (alike && end >= bar->start && end <= bar->end && start < bar->start) {
            bar->start = start;
            return;
        }
        if (start >= bar->start && end <= bar->end)
            return;
    }
    Insert(new DailyBusy{{}, start, end, unavailable});
}

void DailyBusyList::Draw(BView* view) const {
    for (const DailyBusy* bar : *this)
        view->EraseRect(*bar, bar->unavailable ? red_color : green_color);
}
