/*
 * Puts a title and three buttons above the week grid and joins them to the small months. A new
 * date passes through SetDate: the grid takes it first and settles the week, then the title and
 * the active small month follow.
 */
#include "calendar/views/WeeklyView.h"

#include "calendar/views/CalendarCommands.h"
#include "calendar/views/NavigationButton.h"
#include "calendar/views/WeeklyInsetView.h"
#include "platform/interface/controls/BStringView.h"

namespace {

constexpr float kTitleSize = 18;
constexpr float kDayNumberSize = 18;
constexpr float kHeaderHeight = 22;

constexpr struct {
    NavigationButton button;
    uint32 command;
} kButtons[] = {
    {{"prev_week", "QF:REWIND_IMAGE", "Show previous week"}, MSG_PREV_WEEK},
    {{"today", "QF:HOME_IMAGE", "Show this week"}, MSG_GOTO_TODAY},
    {{"next_week_button", "QF:FORWARD_IMAGE", "Show next week"}, MSG_NEXT_WEEK},
};

} // namespace

WeeklyView::WeeklyView(BRect frame, const char* name)
    : MultiMonthView(frame, name, kSelectCurrentDate) {
    BRect inset = InsetRect();
    m_title = new BStringView(BRect(inset.left + 10, 0, inset.right - 52, kHeaderHeight - 1),
                              "label", "No Current Date", B_FOLLOW_LEFT_RIGHT | B_FOLLOW_TOP);
    m_title->SetFontSize(kTitleSize);
    AddChild(m_title);

    float left = inset.right - 50;
    for (const auto& [button, command] : kButtons)
        left = button.AddTo(this, {left, 2}, command, B_FOLLOW_RIGHT | B_FOLLOW_TOP).right + 2;

    inset.top = kHeaderHeight;
    m_inset = new WeeklyInsetView(inset, "weekly_inset", B_FOLLOW_ALL_SIDES, kDayNumberSize);
    AddChild(m_inset);
    // Comes last, as SetDate needs both the title and the grid.
    SetToday();
}

void WeeklyView::SetDate(const LibDate& date, bool) {
    m_inset->SetDate(date, true);
    m_firstDate = m_inset->FirstDate();
    m_lastDate = m_inset->LastDate();
    UpdateTitle();
    // Silent, since an announcement from the small month would come back here through
    // FollowSideMonth.
    MultiMonthView::SetDate(m_inset->CurrentSelection(), false);
}

void WeeklyView::SetDateFormat(const LibLocaleDate& format) {
    // Runs first because it sets the format in which the title is written.
    MultiMonthView::SetDateFormat(format);
    UpdateTitle();
}

void WeeklyView::UpdateTitle() {
    // A week within July gives "July 2024", one that runs into August "July / August 2024", and
    // one across the new year "December 2024 / January 2025".
    LibString title = m_dateFormat.AddMonth(m_firstDate.GetMonth());
    title += " ";
    if (m_firstDate.GetYear() != m_lastDate.GetYear()) {
        title += m_dateFormat.AddYear(m_firstDate.GetYear());
        title += " ";
    }
    if (m_firstDate.GetMonth() != m_lastDate.GetMonth()) {
        title += "/ ";
        title += m_dateFormat.AddMonth(m_lastDate.GetMonth());
        title += " ";
    }
    title += m_dateFormat.AddYear(m_lastDate.GetYear());
    if (title != m_title->Text())
        m_title->SetText(title);
}
