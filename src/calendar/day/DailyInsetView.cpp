/*
 * Lays out and paints one day as rows of time. A single mapping between minutes and heights places
 * the labels, the busy bars and the event blocks, so they stay in line with each other. New rows
 * or a new date go through `Update`, which refills the day, sizes its cell and asks for a redraw.
 * Changed events go through `EventChange`, which rebuilds the busy bars and then places bars and
 * blocks together. The day's cell must exist before any of this runs, so the constructor adds it
 * first.
 */
#include "calendar/day/DailyInsetView.h"

#include "calendar/day/DailyCellRect.h"
#include "foundation/time/TimeUnits.h"
#include "model/events/pimEvent.h"
#include "model/settings/calendar/DailyZoneParameters.h"
#include "model/store/ContactData.h"
#include "platform/interface/Theme.h"
#include "toolkit/Colors.h"

#include <cmath>

namespace {

constexpr float kBusyStripWidth = 4;
constexpr float kTickLength = 8;
constexpr float kLabelDistance = 10;
/// In their full colours the row lines would outshine the events and the busy bars.
constexpr float kLinePaleness = 0.65f;

} // namespace

DailyInsetView::DailyInsetView(BRect frame, const char* name)
    : CalendarView(frame, name, B_FOLLOW_ALL_SIDES, true),
      m_localBounds(frame.OffsetToCopy(B_ORIGIN)) {
    m_cells.push_back(std::make_unique<DailyCellRect>(this));
    // The only day needs no highlight.
    SetSelectionPolicy(kNoSelection);
    SetZones(DailyZoneParameters());
    DailyInsetView::SizeCells();
}

DailyCellRect& DailyInsetView::Day() const {
    return static_cast<DailyCellRect&>(*m_cells.front());
}

void DailyInsetView::SetZones(const DailyZoneParameters& zones) {
    m_rows = DailyRows(zones);
    DailyInsetView::Update();
}

void DailyInsetView::SetShowBounds(bool show) {
    m_showBounds = show;
    m_drawFlags = show ? m_drawFlags | kDrawFocusFrame : m_drawFlags & ~kDrawFocusFrame;
}

void DailyInsetView::SetLocalBounds(BRect bounds) {
    m_localBounds = bounds;
    SizeCells();
}

void DailyInsetView::SetDate(const LibDate& date, bool) {
    m_currentDate = m_firstDate = m_lastDate = date;
    Day().SetDate(date);
    Update();
}

// Both sample hours have two digits, and together they cover the two halves of a twelve-hour
// format. Labels end 10 short of the column's edge, so the 18 leaves 8 to the left of the widest
// one.
void DailyInsetView::SetTimeFormat(const LibLocaleTime& format) {
    LibLocaleTime withoutSeconds = format;
    withoutSeconds.SetShowSeconds(false);
    // The widest of the labels, whatever the time is now.
    m_timeSeparation = std::ceil(std::max(StringWidth(withoutSeconds.Format(LibTime(10, 0, 0))),
                                          StringWidth(withoutSeconds.Format(LibTime(22, 0, 0))))) +
                       18;
    CalendarView::SetTimeFormat(withoutSeconds);
}

// An empty grid counts as one row, which keeps the division defined.
float DailyInsetView::Spacing() const {
    return m_fixedSpacing ? kFixedSpacing
                          : Bounds().Height() / static_cast<float>(std::max(CountRows(), 1));
}

// With half-hour rows from 8:00 and a spacing of 14, 9:15 is at position 2.5 and so at 35.
float DailyInsetView::TimeLocale(int32 minutes) const {
    const std::optional<float> position = m_rows.PositionOf(minutes);
    return position ? *position * Spacing() : m_localBounds.bottom - 1;
}

float DailyInsetView::TimeLocale(const LibTime& time) const {
    return TimeLocale(MinuteOf(time));
}

int32 DailyInsetView::MinuteAt(float y) const {
    // Without it, rounding could turn the very place of 9:00 into 8:55.
    constexpr float kTolerance = 0.01f;
    const auto minute = static_cast<int32>(m_rows.MinuteAt(y / Spacing()).value_or(0) + kTolerance);
    // Cuts to the step first and wraps into the day afterwards: 543 becomes 540, and 1440, the
    // foot of a grid that runs to midnight, becomes 0.
    return static_cast<int32>(
        time_units::FloorModulo(minute - minute % kMinuteStep, time_units::kMinutesPerDay));
}

void DailyInsetView::Update() {
    UpdateEvents(false);
    SizeCells();
    Invalidate();
}

void DailyInsetView::ClearEvents() {
    CalendarView::ClearEvents();
    m_busyList.Clear();
    Invalidate();
}

void DailyInsetView::EventChange() {
    const ContactData lock;
    m_busyList.Clear();
    for (const auto& block : Day().Events()) {
        const pimEvent& event = *block->Event();
        if (!event.IsUnavailable())
            continue;
        const LibTime start = Day().StartsHere(event) ? event.StartTime() : LibTime(0, 0, 0);
        // An event from 22:00 to 2:00 that is stored within one day has an end before its start,
        // so its bar runs to the end of the day.
        const bool endsToday = Day().EndsHere(event) && event.EndTime() >= start;
        m_busyList.Add(start, endsToday ? event.EndTime() : LibTime(23, 59, 59), true);
    }
    ResizeEvents();
    Invalidate();
}

void DailyInsetView::SizeCells() {
    SetCell(&Day(), BRect(m_timeSeparation, 0, m_localBounds.Width(), m_localBounds.Height()));
    ResizeEvents();
}

void DailyInsetView::ResizeEvents() {
    const ContactData lock;
    Day().ResizeEvents();
    // The bars fill the gap between the two upright lines that `Draw` adds: with a column of 70
    // the lines stand at 66 and 70, and a bar covers 67 to 69.
    for (DailyBusy* bar : m_busyList)
        bar->Set(m_timeSeparation - 3, TimeLocale(bar->start), m_timeSeparation - 1,
                 TimeLocale(bar->end));
}

void DailyInsetView::FrameResized(float width, float height) {
    m_localBounds.right = width;
    // While the grid scrolls, its height shows only a part of the day, so the local bottom stays
    // as `SetLocalBounds` left it.
    if (m_showBounds)
        m_localBounds.bottom = height;
    CalendarView::FrameResized(width, height);
}

void DailyInsetView::Draw(BRect update) {
    const SavedGraphicsState saved(this);
    const BRect bounds = Bounds();
    EraseRect(BRect(0, 0, m_timeSeparation, bounds.bottom), pale_yellow_color);
    SetPenSize(0);
    DrawRows(update);
    for (const float x : {m_timeSeparation, m_timeSeparation - kBusyStripWidth})
        AddLine({x, 0}, {x, bounds.bottom}, black_color);
    m_busyList.Draw(this);
    CalendarView::Draw(update);

    SetPenSize(1);
    // Stroked after the base class has drawn, so that nothing drawn there covers the outline
    // during a drag.
    if (m_outline.IsValid()) {
        SetHighColor(theme::kAccent);
        StrokeRect(m_outline);
        StrokeRect(m_outline.InsetByCopy(1, 1));
    }
    if (m_showBounds)
        DrawFrame();
}

void DailyInsetView::DrawRows(BRect update) {
    float lastLabel = 0;
    for (int32 index = 0; index < CountRows(); ++index) {
        const DailyRows::Row& row = m_rows.At(index);
        // The line at the foot of the row. Its label is the start of the next row, which after
        // hidden hours is later than the end of this one.
        const float y = static_cast<float>(index + 1) * Spacing();
        float left = 0;
        if (m_timeSeparation > kBusyStripWidth) {
            left = m_timeSeparation;
            // Keeps labels from crowding: at a spacing of 6 the lines at 12 and 24 get one, those
            // at 6 and 18 do not.
            if (y > lastLabel + kLabelDistance) {
                if (y + 2 >= update.top && y - 12 <= update.bottom)
                    DrawTimeLabel(index + 1 < CountRows() ? m_rows.At(index + 1).start : row.End(),
                                  y);
                // Counted even when the label lies outside the update, or a partial redraw would
                // choose other lines to label than a full one.
                lastLabel = y;
                left -= kTickLength;
            }
        }

        rgb_color color = m_gridMode == kZoneLines
                              ? theme::Mix(row.color, white_color, kLinePaleness)
                              : Q_GREY_COLOR;
        if (IsRedirected())
            color = Q_BLACK_COLOR;
        // With ticks alone and a column of 70, a labelled line runs from 62 to 70 and an
        // unlabelled one from 70 to 78.
        AddLine({left, y}, {m_gridMode > kTicks ? Bounds().right : left + kTickLength, y}, color);
    }
}

void DailyInsetView::DrawTimeLabel(int32 minute, float y) {
    const LibTime time = TimeOf(minute);
    const LibString text = m_timeFormat.Format(time);
    SetHighColor(time.GetMinutes() == 0 ? Q_BLACK_COLOR : Q_DARK_GREY_COLOR);
    DrawString(text, BPoint(m_timeSeparation - StringWidth(text) - kLabelDistance, y - 1));
}
