/*
 * Sets up the navigation buttons and a column of four small months, and keeps them in step with
 * the grid that a subclass stores in m_inset. Commands for a new date go through Navigate, and an
 * announcement from a small month through FollowSideMonth; both call the virtual SetDate, so a
 * subclass's version can move the grid. A step by command starts from the selection of the grid,
 * not from that of a small month. The constructor must not touch m_inset, which is still null
 * then.
 */
#include "calendar/views/MultiMonthView.h"

#include "calendar/views/CalendarCommands.h"
#include "calendar/views/DateSteps.h"
#include "calendar/views/MonthView.h"
#include "calendar/views/NavigationButton.h"
#include "foundation/time/TimeUnits.h"
#include "platform/interface/Theme.h"

#include <optional>

using namespace time_units;

namespace {

/// Side month i announces a new day with this command plus i.
constexpr uint32 MSG_SIDE_MONTH = 1000;

constexpr float kInsetLeft = 123;
// The top leaves room for the buttons. With a height of 93 and a gap of 2, the months start at 17,
// 112, 207 and 302.
constexpr BRect kFirstSideMonth(0, 17, 120, 110);
constexpr int32 kSideMonthTextSize = 10;
constexpr uint32 kFollowCorner = B_FOLLOW_LEFT | B_FOLLOW_TOP;

// Steps by day or week go exactly that far, while steps by month or year land on the first: from
// 15 May, MSG_PREV_MONTH gives 1 April. Other commands give nothing.
std::optional<LibDate> DateAfterCommand(const LibDate& date, uint32 command) {
    switch (command) {
    case MSG_GOTO_TODAY:
        return LibDate();
    case MSG_PREV_DAY:
        return date - 1;
    case MSG_PREV_WEEK:
        return date - kDaysPerWeek;
    case MSG_PREV_MONTH:
        return FirstOfMonth(date, -1);
    case MSG_PREV_YEAR:
        return FirstOfMonth(date, -kMonthsPerYear);
    case MSG_NEXT_DAY:
        return date + 1;
    case MSG_NEXT_WEEK:
        return date + kDaysPerWeek;
    case MSG_NEXT_MONTH:
        return FirstOfMonth(date, 1);
    case MSG_NEXT_YEAR:
        return FirstOfMonth(date, kMonthsPerYear);
    default:
        return std::nullopt;
    }
}

} // namespace

MultiMonthView::MultiMonthView(BRect frame, const char* name, Policy policy)
    : CalendarView(frame, name, B_FOLLOW_ALL_SIDES, false) {
    SetAcceptFocus(false);
    SetDrawFlags(0);
    SetViewColor(ui_color(B_PANEL_BACKGROUND_COLOR));
    m_dateFormat.SetMonthFormat(LibLocaleDate::kLong);
    AddButtons();
    AddSideMonths(policy);
}

void MultiMonthView::AddButtons() {
    const BRect first = kPreviousYearButton.AddTo(this, {0, 0}, MSG_PREV_YEAR, kFollowCorner);
    kPreviousMonthButton.AddTo(this, {first.right + 2, 0}, MSG_PREV_MONTH, kFollowCorner);
    kTodayButton.AddTo(this, {52, 0}, MSG_GOTO_TODAY, kFollowCorner);
    kNextMonthButton.AddTo(this, {88, 0}, MSG_NEXT_MONTH, kFollowCorner);
    kNextYearButton.AddTo(this, {105, 0}, MSG_NEXT_YEAR, kFollowCorner);
}

void MultiMonthView::AddSideMonths(Policy policy) {
    const LibDate today;
    BRect frame = kFirstSideMonth;
    int32 index = 0;
    for (MonthView*& month : m_sideMonths) {
        LibString name;
        name.Formatted("side_month%d", index);
        // The five zeros leave the small month without navigation buttons.
        month = new MonthView(frame, name, 0, 0, 0, 0, 0, kFollowCorner, kSideMonthTextSize,
                              kSideMonthTextSize);
        month->SetOptionFlags(MonthView::kSelectionColorOption | MonthView::kBannerColorOption);
        month->SetWeekdayMaxChars(1);
        month->SetDateCorner(CalendarDay::kTopRight);
        month->SetSelectionPolicy(policy);
        month->SetSelectionCommand(MSG_SIDE_MONTH + index, this);
        month->SetWeekStartingOn(kMonday);
        // On 31 January the months get 31 January, 1 February, 1 March and 1 April. Nothing is
        // announced, since the grid does not exist yet.
        month->SetDate(index == 0 ? today : FirstOfMonth(today, index), false);
        AddChild(month);
        frame.OffsetBy(0, frame.Height() + 2);
        ++index;
    }
}

BRect MultiMonthView::InsetRect() const {
    BRect rect = Bounds();
    rect.left = kInsetLeft;
    return rect;
}

void MultiMonthView::SetDate(const LibDate& date, bool notify) {
    // A small month with the focus takes over; if none has it, the last active one stays in
    // charge.
    for (size_t index = 0; index < m_sideMonths.size(); ++index) {
        if (m_sideMonths[index]->IsFocus())
            m_activeSideMonth = index;
    }
    m_sideMonths[m_activeSideMonth]->SetDate(date, notify);
}

void MultiMonthView::Update() {
    for (MonthView* month : m_sideMonths)
        month->UpdateCurrentSelection(false);
    m_inset->Update();
    m_inset->Invalidate();
}

void MultiMonthView::SetDateFormat(const LibLocaleDate& format) {
    m_dateFormat = format;
    // Replaces the month format that was passed in, since the week view writes its title with this
    // copy.
    m_dateFormat.SetMonthFormat(LibLocaleDate::kLong);

    LibLocaleDate compact = format;
    compact.SetMonthFormat(LibLocaleDate::kMedium);
    compact.SetYearFormat(LibLocaleDate::kLong);
    compact.SetWeekdayFormat(LibLocaleDate::kShort);
    for (MonthView* month : m_sideMonths)
        month->SetDateFormat(compact);

    m_inset->SetDateFormat(format);
    m_inset->Invalidate();
}

void MultiMonthView::Show() {
    CalendarView::Show();
    m_inset->CatchUpEvents();
}

void MultiMonthView::AddEvent(pimEvent* event, bool redraw) {
    m_inset->AddEvent(event, redraw);
    // Without redraw the grid gets the event but is not told of a change.
    if (redraw)
        m_inset->EventChange();
}

void MultiMonthView::ClearEvents() {
    m_inset->ClearEvents();
    m_inset->EventChange();
}

void MultiMonthView::MessageReceived(BMessage* message) {
    // The four months take the commands 1000 to 1003, so 1002 comes from index 2.
    if (message->what >= MSG_SIDE_MONTH && message->what < MSG_SIDE_MONTH + m_sideMonths.size())
        FollowSideMonth(message->what - MSG_SIDE_MONTH);
    else
        Navigate(message->what);
}

void MultiMonthView::FollowSideMonth(size_t index) {
    m_activeSideMonth = index;
    // The small month already has this day; the call is there to carry it to the grid through the
    // subclass.
    SetDate(m_sideMonths[index]->CurrentSelection(), false);
}

void MultiMonthView::Navigate(uint32 command) {
    if (const auto date = DateAfterCommand(CurrentSelection(), command))
        SetDate(*date, true);
}
