/*
 * Prints a week as seven boxes, each with a heading band and a line for each event below it. Draw
 * collects the events of the whole week once, under the store lock, and then goes through the
 * days, changing fonts between heading and events.
 */
#include "printing/pages/PagePrintWeekly.h"

#include "foundation/time/LibLocaleDate.h"
#include "foundation/time/LibLocaleTime.h"
#include "model/events/pimEvent.h"
#include "model/store/ContactData.h"

namespace {

/// In columns and rows, from Monday on.
constexpr BRect kDayBoxes[PagePrintWeekly::kDays] = {
    {0, 0, 1, 1}, {0, 1, 1, 2},    {0, 2, 1, 3},    {1, 0, 2, 1},
    {1, 1, 2, 2}, {1, 2, 2, 2.5f}, {1, 2.5f, 2, 3},
};

constexpr float kInset = 3.5f;
// Its width sets the column for a start or end time, which is why DrawEvents formats times without
// suffix and seconds.
constexpr char kWidestTime[] = "12:55";
constexpr float kTimePadding = 6;

} // namespace

PagePrintWeekly::PagePrintWeekly(const WindowContext& context, BRect frame, const char* name,
                                 const LibDate& date, const BFont& titleFont,
                                 const BFont& fieldsFont)
    : PagePrintView(context, frame, name), m_titleFont(titleFont), m_fieldsFont(fieldsFont) {
    SetDate(date);
}

void PagePrintWeekly::SetDate(const LibDate& date) {
    m_monday = date;
    // A Wednesday goes back two days and a Sunday six; the test keeps a Monday where it is.
    if (m_monday.DayOfWeek() != kMonday)
        m_monday.SetToPrev(kMonday);
}

BRect PagePrintWeekly::DayRect(int32 day) const {
    const float width = Bounds().Width() / 2;
    const float height = Bounds().Height() / 3;
    const BRect& box = kDayBoxes[day];
    // In a view of 200 by 300 a unit is 100 each way, so Saturday, with {1, 2, 2, 2.5}, gets 100,
    // 200, 200, 250: the upper half of the last box.
    return {box.left * width, box.top * height, box.right * width, box.bottom * height};
}

void PagePrintWeekly::Draw(BRect) {
    const ContactData lock;
    const LibLocaleDate format = DayHeadingFormat();
    const std::vector<Events> events = EventsByDay(m_monday, kDays);
    SetPenSize(kThinPen);

    for (int32 day = 0; day < kDays; ++day) {
        // Set anew for each day, because DrawEvents leaves the fields font set and the band's
        // height depends on the title font.
        SetFont(&m_titleFont);
        const BRect box = DayRect(day);
        const BRect band(box.left, box.top, box.right, box.top + LineSpacing(kRowPadding));
        DrawBand(band);
        DrawString(format.Format(m_monday + day), band.left + kInset, band.right - 1,
                   band.bottom - BaseOffset(kRowPadding / 2), B_ALIGN_LEFT);
        DrawEvents(box, band, events[day]);
    }

    const BRect bounds = Bounds();
    StrokeLine({bounds.Width() / 2, 0}, {bounds.Width() / 2, bounds.bottom});
    DrawFrame(bounds);
}

void PagePrintWeekly::DrawBand(BRect band) {
    Shade(band);
    StrokeLine(band.LeftTop(), band.RightTop());
    StrokeLine(band.LeftBottom(), band.RightBottom());
}

void PagePrintWeekly::DrawEvents(BRect box, BRect band, const Events& events) {
    LibLocaleTime format;
    format.SetShowSuffix(false);
    format.SetShowSeconds(false);

    SetFont(&m_fieldsFont);
    const float timeWidth = StringWidth(kWidestTime) + kTimePadding;
    const float left = box.left + kInset;
    // A line whose descenders would cross the rule below is left to the "...".
    const float bottom = box.bottom - BaseOffset(0);
    float baseline = band.bottom;
    for (const pimEvent* event : events) {
        baseline += LineSpacing(0);
        // With a band that ends at 16, lines of 10 and a limit of 48, events go on baselines 26,
        // 36 and 46. A fourth would need 56, so the mark is drawn in the heading band instead and
        // the rest are left out. Exactly three events get no mark, as the loop ends first.
        if (baseline >= bottom)
            return DrawOverflowMark(band.right, band.top + band.Height() / 2 + 2);
        DrawString(format.Format(event->StartTime()), BPoint(left, baseline));
        DrawString(format.Format(event->EndTime()), BPoint(left + timeWidth, baseline));
        DrawString(event->Title(), left + 2 * timeWidth, box.right - kInset, baseline,
                   B_ALIGN_LEFT);
    }
}
