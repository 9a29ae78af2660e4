/*
 * Lays out the event blocks of a single day. `ResizeEvents` first gives each block a frame as wide
 * as the grid, at the height of its times, then sorts the blocks into columns and narrows each to
 * its own. Drawing and the count of conflicts use the frames that this leaves.
 */
#include "calendar/day/DailyCellRect.h"

#include "calendar/day/DailyInsetView.h"
#include "model/events/pimEvent.h"

#include <algorithm>
#include <cmath>

// The day has no date label, and no scroll arrows that a click could hit.
void DailyCellRect::SetTo(BRect frame, CellCorner, float, CalendarView*) {
    BRect::operator=(frame);
}

void DailyCellRect::DrawEvents(BView* view, BRect) {
    for (const auto& block : Events())
        block->DrawItem(view, block->Frame());
}

bool DailyCellRect::StartsHere(const pimEvent& event) const {
    return event.HasRepeat() || event.StartDate() == m_date;
}

bool DailyCellRect::EndsHere(const pimEvent& event) const {
    return event.HasRepeat() || event.EndDate() == m_date;
}

BRect DailyCellRect::FullWidthFrame(const pimEvent& event) const {
    const float gridBottom = m_grid->LocalBounds().bottom - 1;
    // An event from an earlier day begins at the top, and a time above the first row is clipped to
    // 0.
    float start = StartsHere(event) ? std::max(m_grid->TimeLocale(event.StartTime()), 0.0f) : 1;
    // An event after the last row would be out of sight.
    if (start >= gridBottom)
        start = std::max(gridBottom - DailyEvent::kMinimumHeight, 0.0f);

    // Without an end time the block gets just the minimum height. With a start at 100 and an end
    // at 110, the bottom becomes 128.
    float end = start;
    if (event.AllowEndTime())
        end = EndsHere(event) ? m_grid->TimeLocale(event.EndTime()) : gridBottom;
    return {m_grid->TimeSeperation() + 3, start, std::ceil(m_grid->Bounds().Width()) - 2,
            std::max(end, start + DailyEvent::kMinimumHeight)};
}

int32 DailyCellRect::AssignColumns() {
    // There is one column even without events, so the caller never divides by zero.
    std::vector<std::vector<BRect>> columns(1);
    for (int32 index = 0; DailyEvent* block = BlockAt(index); ++index) {
        const BRect frame = block->Frame();
        const auto overlaps = [&](BRect other) {
            // Only the heights are compared, as all frames still have the full width. Edges that
            // touch count as overlapping.
            return other.top <= frame.bottom && frame.top <= other.bottom;
        };
        // Takes the first column with room. Blocks at 0 to 100, 50 to 150 and 120 to 200 get
        // columns 0, 1 and 0, so two columns are enough.
        size_t column = 0;
        while (column < columns.size() && std::ranges::any_of(columns[column], overlaps))
            ++column;
        if (column == columns.size())
            columns.emplace_back();
        columns[column].push_back(frame);
        block->SetColumn(static_cast<int32>(column));
    }
    return static_cast<int32>(columns.size());
}

void DailyCellRect::ResizeEvents() {
    // All frames must be reset before the columns are assigned, or the last layout's narrowed
    // frames would be shifted again below.
    for (const auto& block : Events())
        block->SetFrame(FullWidthFrame(*block->Event()));

    const float room =
        std::ceil(m_grid->Bounds().Width()) - 3 - std::floor(m_grid->TimeSeperation());
    // All blocks share one width, even those that overlap nothing. A room of 300 with three
    // columns gives 100 each, of which 98 go to the frame's width. The minimum of 2 keeps the
    // right edge from falling left of the left one.
    const float width = std::max(std::floor(room / static_cast<float>(AssignColumns())), 2.0f);
    for (int32 index = 0; DailyEvent* block = BlockAt(index); ++index) {
        BRect frame = block->Frame();
        frame.left += static_cast<float>(block->Column()) * width;
        frame.right = frame.left + width - 2;
        block->SetFrame(frame);
    }
}

int32 DailyCellRect::TotalConflicts(const DailyEvent* block, int32 index) const {
    int32 conflicts = 0;
    // The index leaves the block itself out of the count. One that fits no block, such as -1,
    // leaves out none.
    for (int32 other = 0; other < Events().Size(); ++other)
        conflicts += other != index && BlockAt(other)->Frame().Intersects(block->Frame());
    return conflicts;
}
