/*
 * Draws a month as six weeks of seven days, with the titles of the events under each day's number.
 * Draw fetches the events of all the days at once, then paints the header, the days and last the
 * lines, so that no shading covers a line. DayRect places the days, the names of the weekdays and
 * the lines alike, which keeps them aligned.
 */
#include "printing/pages/PagePrintMonthly.h"

#include "calendar/views/DateSteps.h"
#include "model/events/pimEvent.h"
#include "model/settings/formats/SharedDateData.h"
#include "model/store/ContactData.h"
#include "toolkit/Colors.h"

namespace {

// A month of 31 days behind six days of the month before needs 37 cells, more than the 35 of five
// weeks.
constexpr int32 kRows = 6;
constexpr int32 kColumns = 7;

constexpr float kHeaderHeight = 23;
constexpr float kTitleBaseline = 11;
constexpr float kWeekdayBaseline = 21;
/// The lines between the columns reach up between the names of the weekdays.
constexpr float kColumnLineTop = 18;
constexpr float kTitleSize = 10;
constexpr float kTextSize = 8;

// Within a day.
constexpr float kInset = 3;
constexpr float kNumberBaseline = 9;
constexpr float kLineStep = 8;

constexpr rgb_color kWeekendShade{250, 250, 250};

} // namespace

PagePrintMonthly::PagePrintMonthly(const WindowContext& context, BRect frame, const char* name,
                                   const LibDate& date, const BFont& titleFont,
                                   const BFont& fieldsFont)
    : PagePrintView(context, frame, name), m_titleFont(titleFont), m_fieldsFont(fieldsFont) {
    SetDate(date);
    // The sizes chosen in the template are replaced, because the fixed baselines and line steps
    // above are made for this one.
    m_titleFont.SetSize(kTextSize);
    m_fieldsFont.SetSize(kTextSize);
}

void PagePrintMonthly::SetDate(const LibDate& date) {
    // Draw relies on this: it finds the start of the grid from the weekday of the first.
    m_date = FirstOfMonth(date);
}

BRect PagePrintMonthly::DayRect(int32 row, int32 column) const {
    // Bounds of 210 by 263 give days of 30 by 40, so row 2, column 3 starts at 90, 103. Neighbours
    // share an edge.
    const float width = Bounds().Width() / kColumns;
    const float height = (Bounds().Height() - kHeaderHeight) / kRows;
    return BRect(0, 0, width, height)
        .OffsetToCopy(width * static_cast<float>(column),
                      kHeaderHeight + height * static_cast<float>(row));
}

void PagePrintMonthly::Draw(BRect) {
    // Held until all is drawn, since the lists hold pointers to events in the store.
    const ContactData lock;
    DrawHeader();
    // Goes back to the weekday numbered 0. If the first has weekday 3, the grid starts three days
    // earlier and the first lands in cell 3.
    const LibDate first = m_date - static_cast<int32>(m_date.DayOfWeek());
    const std::vector<Events> events = EventsByDay(first, kRows * kColumns);
    for (int32 index = 0; index < kRows * kColumns; ++index)
        DrawDay(DayRect(index / kColumns, index % kColumns), first + index, events[index]);
    DrawGrid();
}

void PagePrintMonthly::DrawHeader() {
    const LibLocaleDate& format = Context().date.Format();
    const BRect bounds = Bounds();
    Shade(BRect(0, 0, bounds.right, kHeaderHeight));

    LibString title = format.AddMonth(m_date.GetMonth());
    title += ' ';
    title += format.AddYear(m_date.GetYear());
    SetFont(&m_titleFont);
    SetFontSize(kTitleSize);
    DrawString(title, bounds.left, bounds.right, kTitleBaseline, B_ALIGN_CENTER);

    // Brings back the size of 8 for the weekdays: SetFontSize changed the view's font, not
    // m_titleFont.
    SetFont(&m_titleFont);
    for (int32 column = 0; column < kColumns; ++column) {
        const BRect below = DayRect(0, column);
        DrawString(format.AddWeekDay(static_cast<LibWeekDay>(column)), below.left, below.right,
                   kWeekdayBaseline, B_ALIGN_CENTER);
    }
}

void PagePrintMonthly::DrawDay(BRect cell, const LibDate& day, const Events& events) {
    // The number of the month is enough, as 42 days cannot reach the same month of another year.
    const bool inMonth = day.GetMonth() == m_date.GetMonth();
    if (!inMonth)
        Shade(cell);
    else if (day.IsWeekEnd())
        Shade(cell, kWeekendShade);

    const BPoint number = cell.LeftTop() + BPoint(kInset, kNumberBaseline);
    SetHighColor(inMonth ? Q_BLACK_COLOR : Q_DARK_GREY_COLOR);
    SetFont(&m_titleFont);
    DrawString(std::to_string(day.GetDay()).c_str(), number);

    SetFont(&m_fieldsFont);
    // A line whose descenders would cross the rule below is left to the "...".
    const float bottom = cell.bottom - BaseOffset(0);
    // In a day whose top is at 23, the number stands at 32 and the titles at 40, 48 and 56. If the
    // limit is 60, a fourth event would come to 64, so the mark is drawn instead, on the number's
    // line, where it costs no title its place.
    float baseline = number.y + kLineStep;
    for (const pimEvent* event : events) {
        if (baseline >= bottom)
            return DrawOverflowMark(cell.right, number.y);
        DrawString(event->Title(), number.x, cell.right - 1, baseline, B_ALIGN_LEFT);
        baseline += kLineStep;
    }
}

void PagePrintMonthly::DrawGrid() {
    const BRect bounds = Bounds();
    SetHighColor(Q_BLACK_COLOR);
    SetPenSize(kThinPen);
    for (int32 line = 0; line < kRows; ++line) {
        // Cells on the diagonal serve both directions: each gives the top of its row and the right
        // edge of its column. Six passes are enough for seven columns, as the last right edge
        // belongs to the frame. The loop depends on there being one row fewer than columns.
        const BRect cell = DayRect(line, line);
        StrokeLine({bounds.left, cell.top}, {bounds.right, cell.top});
        StrokeLine({cell.right, kColumnLineTop}, {cell.right, bounds.bottom});
    }
    DrawFrame(bounds);
}
