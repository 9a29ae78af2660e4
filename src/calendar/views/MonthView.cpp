/*
 * Lays out and draws one month as a grid of day cells under a banner and a row of weekday
 * headings. The current date decides the month, the month and the week start decide the first
 * cell's date, and `Update` then labels, colours and fills the cells from that date on. Geometry
 * is kept apart: `SizeCells` derives all frames and the headings from the bounds and can run again
 * at any time without touching the dates. The range must be set before `Update`, and the cell
 * width before the headings.
 */
#include "calendar/views/MonthView.h"

#include "calendar/views/DateSteps.h"
#include "calendar/views/NavigationButton.h"
#include "toolkit/Colors.h"
#include "toolkit/shell/LibLayout.h"

namespace {

constexpr float kBannerLabelGap = 4;
constexpr float kWeekdayPadding = 10;

} // namespace

MonthView::MonthView(BRect frame, const char* name, uint32 todayCommand, uint32 previousYearCommand,
                     uint32 previousMonthCommand, uint32 nextMonthCommand, uint32 nextYearCommand,
                     uint32 resizingMode, int32 bannerTextSize, int32 weekdayTextSize)
    : CalendarView(frame, name, resizingMode, false), m_todayCommand(todayCommand),
      m_previousYearCommand(previousYearCommand), m_previousMonthCommand(previousMonthCommand),
      m_nextMonthCommand(nextMonthCommand), m_nextYearCommand(nextYearCommand),
      m_bannerTextSize(static_cast<float>(bannerTextSize)),
      m_weekdayTextSize(static_cast<float>(weekdayTextSize)),
      m_headerHeight(m_bannerTextSize + m_weekdayTextSize + 8) {
    m_monthLabel.SetSize(m_bannerTextSize);
    m_monthLabel.SetAlignment(B_ALIGN_RIGHT);
    m_yearLabel.SetSize(m_bannerTextSize);
    AddButtons();
    // The cells must exist before `SizeCells` gives them frames and `SetToday` fills them.
    for (int32 index = 0; index < kRows * kColumns; ++index)
        m_cells.push_back(std::make_unique<CalendarDay>());
    SizeCells();
    SetToday();
}

void MonthView::AddButtons() {
    float left = 2;
    for (const auto& [button, command] : {std::pair{kTodayButton, m_todayCommand},
                                          {kPreviousYearButton, m_previousYearCommand},
                                          {kPreviousMonthButton, m_previousMonthCommand}}) {
        // A command of 0 leaves its button out, and the next one moves up into its place. On the
        // right the offsets are fixed, so there a missing button leaves its place empty.
        if (command != 0)
            left = button.AddTo(this, {left, 2}, command, B_FOLLOW_LEFT | B_FOLLOW_TOP).right + 2;
    }

    const float right = Bounds().right;
    constexpr uint32 kFollowCorner = B_FOLLOW_RIGHT | B_FOLLOW_TOP;
    if (m_nextMonthCommand != 0)
        kNextMonthButton.AddTo(this, {right - 34, 2}, m_nextMonthCommand, kFollowCorner);
    if (m_nextYearCommand != 0)
        kNextYearButton.AddTo(this, {right - 17, 2}, m_nextYearCommand, kFollowCorner);
}

void MonthView::SetDate(const LibDate& date, bool notify) {
    // Compared before the date is overwritten. The year counts too, so the same month a year later
    // still rebuilds the grid.
    const bool sameMonth = FirstOfMonth(date) == FirstOfMonth(m_currentDate);
    m_currentDate = date;
    if (!sameMonth)
        ShowMonthOfCurrentDate();
    CalendarView::SetDate(date, notify);
}

void MonthView::ShowMonthOfCurrentDate() {
    m_firstDate = FirstCellDate();
    // The last cell's date, inclusive. Both ends must be set before `Update`, which dates the
    // cells from the first and fetches events for the whole range.
    m_lastDate = m_firstDate + (kRows * kColumns - 1);
    Update();
}

LibDate MonthView::FirstCellDate() const {
    const LibDate first = FirstOfMonth(m_currentDate);
    // Steps back to the start of the week: if the 1st falls in column 3, the grid opens with three
    // days of the month before; in column 0 it opens with the 1st itself.
    return first - ColumnOfWeekday(first.DayOfWeek());
}

int32 MonthView::ColumnOfWeekday(LibWeekDay day) const {
    // Adding `kColumns` keeps the dividend from going negative: with seven columns, day 0 in a
    // week that starts on day 1 gives (0 - 1 + 7) % 7 = 6, the last column.
    return (day - m_weekStart + kColumns) % kColumns;
}

void MonthView::SetWeekStartingOn(LibWeekDay day) {
    if (day == m_weekStart)
        return;
    m_weekStart = day;
    // Puts the headings in the new order. The range is then rebuilt directly, as `SetDate` would
    // skip that within the same month.
    SizeCells();
    ShowMonthOfCurrentDate();
}

void MonthView::SetDateFormat(const LibLocaleDate& format) {
    CalendarView::SetDateFormat(format);
    // The weekday headings take their names from the date format, and `SizeCells` sets them again.
    SizeCells();
}

void MonthView::Update() {
    SetDateYearLabel(m_dateFormat.AddMonth(m_currentDate.GetMonth()),
                     m_dateFormat.AddYear(m_currentDate.GetYear()));

    LibDate date = m_firstDate;
    for (const auto& cell : m_cells) {
        // The month number alone is enough while the grid spans less than a year.
        const bool inMonth = date.GetMonth() == m_currentDate.GetMonth();
        cell->SetSelected(date == m_currentDate && m_policy == kSelectCurrentDate);
        // Days of the neighbouring months are shown but do not take presses, since `MouseDown`
        // looks for selectable cells only.
        cell->SetSelectable(inMonth);
        cell->Label().SetText(m_dateFormat.AddDay(date.GetDay()));
        cell->Label().SetColor(inMonth ? Q_BLACK_COLOR : Q_DARK_GREY_COLOR);
        if (inMonth)
            cell->SetBackground(date.IsWeekEnd() ? CalendarDay::kWeekendColor : ViewColor());
        else
            cell->SetBackground(CalendarDay::kUnselectableColor);
        ++date;
    }

    // No redraw per label, because the whole view is invalidated right after.
    UpdateEvents(false);
    Invalidate();
}

void MonthView::ClearSelections(bool invalidate) {
    for (const auto& cell : m_cells) {
        if (invalidate && cell->IsSelected())
            Invalidate();
        cell->SetSelected(false);
    }
}

void MonthView::AttachedToWindow() {
    SizeCells();
    // The date may have moved while the view was in no window.
    UpdateCurrentSelection(false);
}

void MonthView::SizeCells() {
    // Set first, since the choice of heading length and the headings themselves depend on it.
    m_cellWidth = Bounds().Width() / kColumns;
    m_cellHeight = (Bounds().Height() - m_headerHeight) / kRows;
    // Null texts keep the month and year as they are and only centre them for the new width.
    SetDateYearLabel(nullptr, nullptr);
    SetDaysOfWeek(m_weekdayMaxChars == kFitWeekdays ? FittingWeekdayChars() : m_weekdayMaxChars);

    // One pixel on each side keeps the cells clear of the frame and the grid lines.
    const float inset = m_drawFlags & (kDrawFocusFrame | kDrawGridLines | kInsetCells) ? 1 : 0;
    for (int32 column = 0; column < kColumns; ++column) {
        const float left = m_cellWidth * static_cast<float>(column);
        const BRect heading(left, m_bannerTextSize + 3, left + m_cellWidth - 1, m_headerHeight - 1);
        m_weekdayCells[column].SetTo(heading, CalendarDay::kBottomCenter, m_weekdayTextSize, this);
        for (int32 row = 0; row < kRows; ++row) {
            const float top = m_headerHeight + m_cellHeight * static_cast<float>(row);
            SetCell(CellIndex(row, column),
                    LibRect(left, top, m_cellWidth, m_cellHeight).InsetByCopy(inset, inset));
        }
    }
}

int32 MonthView::FittingWeekdayChars() const {
    for (int32 characters = 1; characters <= 3; ++characters) {
        if (StringWidth("Wed", characters) + kWeekdayPadding > m_cellWidth)
            return characters;
    }
    return 0;
}

void MonthView::SetDaysOfWeek(int32 characters) {
    for (int32 column = 0; column < kColumns; ++column) {
        // The reverse of `ColumnOfWeekday`: with a week start of 1 and seven columns, column 6
        // gives day 0.
        const auto weekday = static_cast<LibWeekDay>((m_weekStart + column) % kColumns);
        LibString name = m_dateFormat.AddWeekDay(weekday);
        if (characters > 0)
            name.CharToIndex(characters - 1);
        // A count of 0 keeps the full name and limits its width instead: a cell 50.7 wide allows
        // 50 - 2 = 48.
        const int32 maxWidth = characters > 0 ? 0 : static_cast<int32>(m_cellWidth) - 2;
        m_weekdayCells[column].Label().SetText(name, maxWidth);
    }
}

void MonthView::SetDateYearLabel(const char* month, const char* year) {
    if (month)
        m_monthLabel.SetText(month);
    if (year)
        m_yearLabel.SetText(year);

    BFont font = Font();
    font.SetSize(m_bannerTextSize);
    const float monthWidth = font.StringWidth(m_monthLabel.Text());
    const float width = monthWidth + kBannerLabelGap + font.StringWidth(m_yearLabel.Text());
    // The month ends here and the year starts one gap further, so the pair is centred together. In
    // a width of 200, a month of 50 and a year of 30 take 84 with the gap; the month runs from 58
    // to 108 and the year from 112 to 142.
    const BPoint monthEnd((Bounds().Width() - width) / 2 + monthWidth, m_bannerTextSize + 2);
    m_monthLabel.SetOrigin(monthEnd);
    m_yearLabel.SetOrigin(monthEnd + BPoint(kBannerLabelGap, 0));
}

void MonthView::Draw(BRect update) {
    const SavedGraphicsState saved(this);
    EraseRect(BRect(0, 0, Bounds().right, m_headerHeight), m_bannerColor);
    m_monthLabel.Draw(this);
    m_yearLabel.Draw(this);
    CalendarView::Draw(update);
    // Drawn after the cells so that their backgrounds cannot cover the lines; the frame comes last
    // for the same reason.
    DrawGrid();
    for (CalendarDay& heading : m_weekdayCells) {
        heading.SetBackground(ViewColor());
        heading.Draw(this, update, m_selectionColor, 0, false);
    }
    DrawFrame();
}

void MonthView::DrawGrid() {
    const BRect bounds = Bounds();
    const bool gridLines = m_drawFlags & kDrawGridLines;
    SetPenSize(0);
    SetHighColor(black_color);
    // Starts at 1, as the left edge needs no divider. The lines begin 5 pixels above the cells, to
    // part the headings as well.
    for (int32 column = 1; gridLines && column < kColumns; ++column) {
        const float x = m_cellWidth * static_cast<float>(column);
        StrokeLine({x, m_headerHeight - 5}, {x, bounds.bottom});
    }
    // Without grid lines only row 0 is drawn, the line between the header and the cells.
    for (int32 row = 0; row < (gridLines ? kRows : 1); ++row) {
        const float y = m_headerHeight + m_cellHeight * static_cast<float>(row);
        StrokeLine({0, y}, {bounds.right, y});
    }
}
