/*
 * Handles the pointer on the day grid: hovering sets the cursor and the tips, and a press that
 * moves far enough drags an event or creates one. `DragEvent` and `MouseDownNoSelection` both wait
 * in `WaitForMove`, then follow the pointer in `TrackOutline`, which polls until the release and
 * yields a minute. Until then only an outline moves, and the event is changed or made afterwards.
 * Both end in `FinishDrag`, which they call with the contact data locked. The minute arithmetic
 * needs at least one row, which both check before they track.
 */
#include "calendar/day/DailyInsetView.h"

#include "calendar/day/DailyCellRect.h"
#include "foundation/time/TimeUnits.h"
#include "model/settings/formats/SharedTimeData.h"
#include "model/settings/recordlists/SharedEventList.h"
#include "model/store/ContactDataLooper.h"
#include "platform/app/BApplication.h"
#include "platform/interface/BWindow.h"
#include "platform/support/Clock.h"
#include "platform/support/Threads.h"
#include "toolkit/shell/ToolTips.h"

#include <algorithm>
#include <cmath>

namespace {

using enum CalendarEvent::HitPart;

constexpr bigtime_t kPollInterval = 20'000;
constexpr bigtime_t kLongestStillPress = 1'000'000;
constexpr BPoint kDragSlack{2, 2};
/// Only a move up or down creates an event.
constexpr BPoint kCreationSlack{INFINITY, 4};
constexpr float kMinimumHeight = DailyEvent::kMinimumHeight;

/// The mask is the image itself.
constexpr std::array<uint8, 68> MakeCursor(const std::array<uint16, 16>& rows) {
    // Four header bytes come first, then two bytes for each row, the high one first. The loop
    // passes over the sixteen rows twice, so row 17 repeats row 1 and lands in bytes 38 and 39,
    // within the mask.
    std::array<uint8, 68> cursor = {16, 1, 7, 7};
    for (size_t row = 0; row < 2 * rows.size(); ++row) {
        cursor[4 + 2 * row] = static_cast<uint8>(rows[row % rows.size()] >> 8);
        cursor[5 + 2 * row] = static_cast<uint8>(rows[row % rows.size()]);
    }
    return cursor;
}

constexpr auto kMoveCursor =
    MakeCursor({0x0100, 0x0380, 0x07c0, 0x0fe0, 0x0100, 0x0fe0, 0x0820, 0x0820, 0x0820, 0x0820,
                0x0fe0, 0x0100, 0x0fe0, 0x07c0, 0x0380, 0x0100});
constexpr auto kStretchCursor =
    MakeCursor({0x0100, 0x0380, 0x07c0, 0x0fe0, 0x0100, 0x0100, 0x7ffc, 0x0000, 0x7ffc, 0x0100,
                0x0100, 0x0fe0, 0x07c0, 0x0380, 0x0100, 0x0000});

} // namespace

// Only such events can be dragged, because a drag changes times and leaves the dates alone.
bool DailyInsetView::LiesInDay(const pimEvent& event) const {
    return !event.IsAllDay() && event.StartDate() == m_firstDate && event.EndDate() == m_lastDate;
}

void DailyInsetView::MouseMoved(BPoint where, uint32 transit, const BMessage*) {
    const bool active = Window()->IsActive();
    CalendarEvent::HitPart part = kNoPart;
    CalendarEvent* hit =
        active && transit == B_INSIDE_VIEW ? Day().Events().FindEvent(where, part) : nullptr;
    // An inactive window leaves the cursor to whichever window is in use.
    if (active)
        UpdateCursor(hit, part);

    // The block that was left hides its tip before another shows one.
    HideTips(hit);
    if (hit)
        static_cast<DailyEvent*>(hit)->MouseMoved(this, where);
}

void DailyInsetView::DetachedFromWindow() {
    HideTips(nullptr);
    CalendarView::DetachedFromWindow();
}

void DailyInsetView::HideTips(const CalendarEvent* except) {
    for (int32 index = 0; DailyEvent* block = Day().BlockAt(index); ++index) {
        // A point outside the block tells it that the pointer has gone.
        if (block != except)
            block->MouseMoved(this, BPoint(-1, -1));
    }
}

void DailyInsetView::UpdateCursor(const CalendarEvent* block, CalendarEvent::HitPart part) const {
    const void* cursor = B_HAND_CURSOR;
    // The lock lives as long as the whole statement, so it also covers the reads of the event in
    // the branches.
    if (const ContactData lock; block && LiesInDay(*block->Event())) {
        if (part == kBody)
            cursor = kMoveCursor.data();
        else if (part == kTopEdge || block->Event()->AllowEndTime())
            cursor = kStretchCursor.data();
    }
    be_app->SetCursor(cursor);
}

// Tells a drag from a click. The distance is tested before the buttons, so a quick move that ends
// between two polls still counts. A release, or a second without enough movement, gives false.
bool DailyInsetView::WaitForMove(BPoint press, BPoint slack) {
    const bigtime_t deadline = system_time() + kLongestStillPress;
    BPoint pointer;
    uint32 buttons = 0;
    do {
        snooze(kPollInterval);
        GetMouse(&pointer, &buttons);
        if (std::abs(pointer.x - press.x) > slack.x || std::abs(pointer.y - press.y) > slack.y)
            return true;
    } while (buttons != 0 && system_time() <= deadline);
    return false;
}

// `room` is how many minutes must still fit between the answer and the end of the grid.
int32 DailyInsetView::HeldMinuteAt(float y, int32 room) const {
    const int32 first = m_rows.At(0).start;
    const int32 end = std::min(m_rows.At(CountRows() - 1).End(), time_units::kMinutesPerDay - 1);
    // For a grid that ends at midnight, `end` is 1439. An event of 60 minutes can then start at
    // 1375 at the latest, which is 22:55, and one without length at 23:55.
    const int32 last = std::max(first, (end - room) / kMinuteStep * kMinuteStep);
    // Heights from the last allowed minute down are answered here, because `MinuteAt` would return
    // midnight for a place below the rows.
    return y >= TimeLocale(last) ? last : std::min(MinuteAt(std::max(y, 0.0f)), last);
}

int32 DailyInsetView::MoveOutline(BRect& outline, float y, CalendarEvent::HitPart part,
                                  Span span) const {
    int32 minute = 0;
    if (part == kBottomEdge) {
        // The minimum height keeps the outline visible, and the start bounds the minute, so an end
        // dragged upwards stops there.
        minute = std::max(HeldMinuteAt(std::max(y, outline.top + kMinimumHeight), 0), span.start);
        outline.bottom = std::max(TimeLocale(minute), outline.top + kMinimumHeight);
    } else if (part == kTopEdge) {
        // The end of an overnight event is the lesser number and cannot serve as the limit, so its
        // own start does: one from 22:00 to 2:00 can start earlier but not later.
        minute = std::min(HeldMinuteAt(std::min(y, outline.bottom - kMinimumHeight), 0),
                          span.IsOvernight() ? span.start : span.end);
        // `std::clamp` needs its upper bound to be no less than its lower, which the inner maximum
        // ensures for a block near the top.
        outline.top =
            std::clamp(TimeLocale(minute), -1.0f, std::max(outline.bottom - kMinimumHeight, -1.0f));
    } else {
        // Keeps the whole length inside the grid. An overnight span would give a negative length,
        // so it asks for no room.
        minute = HeldMinuteAt(y, std::max(span.end - span.start, 0));
        outline.OffsetTo(outline.left, TimeLocale(minute));
    }
    return minute;
}

int32 DailyInsetView::TrackOutline(BPoint press, BRect block, CalendarEvent::HitPart part,
                                   Span span) {
    // Keeps the block under the same spot of the pointer: pressed 10 below its top, it has its top
    // at 140 when the pointer is at 150.
    const float grip = part == kBody ? press.y - block.top : 0;
    std::optional<int32> shown;
    for (;; snooze(kPollInterval)) {
        BPoint pointer;
        uint32 buttons = 0;
        GetMouse(&pointer, &buttons);
        // Each round starts from the block as it was, so limits met on the way leave no trace in
        // the result.
        BRect outline = block;
        const int32 minute = MoveOutline(outline, pointer.y - grip, part, span);
        if (buttons == 0) {
            SetOutline(BRect());
            return minute;
        }
        // `shown` is empty at first, so the first round draws the outline even if the minute has
        // not changed.
        if (std::exchange(shown, minute) != minute) {
            SetOutline(outline);
            ShowTimeTip(part == kBottomEdge ? outline.RightBottom() : outline.RightTop(),
                        TimeOf(minute));
        }
    }
}

void DailyInsetView::SetOutline(BRect outline) {
    m_outline = outline;
    Invalidate();
    // The polling loop keeps the window from handling its messages, so the redraw has to be forced
    // here.
    Window()->UpdateIfNeeded();
}

void DailyInsetView::ShowTimeTip(BPoint where, const LibTime& time) {
    const ContactData lock;
    LibShowTip(ContactData::data->time.Format().Format(time), ConvertToScreen(where + BPoint(2, 1)),
               {.startDelay = 0, .endDelay = 60});
}

bool DailyInsetView::DragEvent(BPoint where, CalendarDay*, CalendarEvent* label,
                               CalendarEvent::HitPart part) {
    pimEvent& event = *label->Event();
    Span span{};
    {
        // Held only while the times are read, so that the data is not locked for as long as the
        // user holds the button.
        const ContactData lock;
        if (CountRows() == 0 || !LiesInDay(event) || (part == kBottomEdge && !event.AllowEndTime()))
            return false;
        span.start = MinuteOf(event.StartTime());
        // Without an end time the event counts as having no length.
        span.end = event.AllowEndTime() ? MinuteOf(event.EndTime()) : span.start;
    }

    ShowTimeTip(BPoint(label->Frame().right, where.y), TimeLocation(where.y));
    if (!WaitForMove(where, kDragSlack)) {
        LibHideTip();
        return false;
    }
    const int32 minute = TrackOutline(where, label->Frame(), part, span);

    const ContactData lock;
    const bool changed =
        TimeOf(minute) != (part == kBottomEdge ? event.EndTime() : event.StartTime());
    if (changed && part != kBottomEdge)
        event.SetStartTime(TimeOf(minute));
    if (changed && part != kTopEdge) {
        // Keeps the length, overnight too: 22:00 to 2:00 moved to 21:00 gives 1260 + 120 - 1320 =
        // 60, or 1:00. Moved to 19:00 it gives -60, which wraps to 23:00.
        const int32 end = part == kBody ? minute + span.end - span.start : minute;
        event.SetEndTime(TimeOf(end < 0 ? end + time_units::kMinutesPerDay
                                        : std::min(end, time_units::kMinutesPerDay - 1)));
    }
    FinishDrag(label, changed);
    return true;
}

bool DailyInsetView::MouseDownNoSelection(BPoint where) {
    if (!WaitForMove(where, kCreationSlack))
        return false;
    if (!FindDay(where, false) || CountRows() == 0)
        return true;

    // Leaves one step of room below the start, so that a press at the very bottom can still be
    // stretched.
    const int32 start = HeldMinuteAt(where.y, kMinuteStep);
    const BRect frame(m_timeSeparation + 3, TimeLocale(start), std::ceil(Bounds().Width()) - 2,
                      TimeLocale(start));
    const int32 end = TrackOutline(where, frame, kBottomEdge, {start, start});

    // Made only now, so that the list never holds an event that is not on its way to the file.
    const ContactData lock;
    pimEvent* event = ContactData::data->events.Create();
    event->SetTitle("Untitled");
    event->SetDate(m_currentDate, 0);
    event->SetStartTime(TimeOf(start));
    event->SetEndTime(TimeOf(end));
    FinishDrag(Day().AddEvent(event), true);
    return true;
}

void DailyInsetView::FinishDrag(CalendarEvent* block, bool changed) {
    LibHideTip();
    block->SetEvent(block->Event());
    Day().Events().SortAscend();
    EventChange();
    // A block dropped where it was is laid out again but not saved.
    if (changed)
        SaveChangedEvent(block->Event());
}
