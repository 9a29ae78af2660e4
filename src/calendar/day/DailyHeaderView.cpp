/*
 * Paints a raised band with the date of the day, and puts the buttons for moving between days at
 * its right end. The first date in the list is the one drawn. The buttons only carry commands, so
 * the date changes when the owner sets it here.
 */
#include "calendar/day/DailyHeaderView.h"

#include "calendar/views/CalendarCommands.h"
#include "calendar/views/NavigationButton.h"
#include "foundation/time/LibLocaleDate.h"
#include "toolkit/Colors.h"

namespace {

constexpr rgb_color kGold{255, 203, 0};
constexpr rgb_color kGoldLight{255, 255, 80};
constexpr rgb_color kGoldShadow{175, 123, 0};

// Placed from left to right in this order.
constexpr std::pair<NavigationButton, uint32> kButtons[] = {
    {{"prev_week", "QF:REWIND_IMAGE", "Show previous day"}, MSG_PREV_DAY},
    {kTodayButton, MSG_GOTO_TODAY},
    {{"next_week_button", "QF:FORWARD_IMAGE", "Show next day"}, MSG_NEXT_DAY},
};

// The dark line runs along the top and left edges with the light one just inside it, and the
// shadow closes the bottom and right. The shadow on the right starts two pixels down, so that it
// leaves the ends of both top lines visible.
void DrawBand(BView* view, BRect band) {
    view->EraseRect(band, kGold);
    const BRect inner = band.InsetByCopy(1, 1);
    view->AddLine(band.LeftTop(), band.RightTop(), Q_DARK_GREY_COLOR);
    view->AddLine(band.LeftTop(), band.LeftBottom(), Q_DARK_GREY_COLOR);
    view->AddLine(inner.LeftTop(), {band.right, inner.top}, kGoldLight);
    view->AddLine(inner.LeftTop(), {inner.left, band.bottom}, kGoldLight);
    view->AddLine({inner.left, band.bottom}, band.RightBottom(), kGoldShadow);
    view->AddLine({band.right, band.top + 2}, band.RightBottom(), kGoldShadow);
}

} // namespace

DailyHeaderView::DailyHeaderView(BRect frame, const char* name, const LibLocaleDate* format)
    : BView(frame, name, B_FOLLOW_LEFT_RIGHT | B_FOLLOW_TOP, B_WILL_DRAW | B_FULL_UPDATE_ON_RESIZE),
      m_format(format) {
    SetViewColor(kGold);
    // Text is smoothed against the low colour, so it has to match the band.
    SetLowColor(kGold);
    BPoint place(Bounds().right - 52, 3);
    // `AddTo` returns the button's frame, and the next one starts two pixels to the right of it.
    for (const auto& [button, command] : kButtons)
        place.x = button.AddTo(this, place, command, B_FOLLOW_RIGHT | B_FOLLOW_TOP).right + 2;
}

void DailyHeaderView::AddDate(const LibDate& date) {
    MakeEmpty();
    m_dates.Insert(new LibDate(date));
}

// An index without a date changes nothing.
void DailyHeaderView::ReplaceDate(int32 index, const LibDate& date) {
    if (LibDate* shown = m_dates.Get(index))
        *shown = date;
}

void DailyHeaderView::Draw(BRect) {
    const LibDate* date = m_dates.First();
    // Without a date the edges are left out too, and just the plain gold background shows.
    if (!date)
        return;
    DrawBand(this, Bounds());
    SetHighColor(black_color);
    // The point is the start of the baseline, so the text stands five pixels above the bottom.
    DrawString(m_format->Format(*date), BPoint(5, Bounds().bottom - 5));
}
