/*
 * Fills a cell with a centred block of small months and draws a shaded frame for it. The months
 * become children of the page, so the page reaches them directly when it hands out dates. Add
 * creates them without a date of the run; SetDate gives them one before they draw.
 */
#include "printing/pages/PagePrintCalBanner.h"

#include "calendar/views/MonthView.h"
#include "model/settings/formats/SharedDateData.h"
#include "model/store/ContactData.h"
#include "printing/content/PageBannerItem.h"

#include <cmath>

namespace {

constexpr BRect kMonthRect(0, 0, 95, 80);
// The size of a month plus a gap of 2 each way.
constexpr BPoint kPitch(97, 82);
constexpr int32 kBannerTextSize = 10;
constexpr int32 kWeekdayTextSize = 9;

MonthView* CreateMonth(const WindowContext& context, BRect frame, const char* name,
                       const BFont& font) {
    auto* month = new MonthView(frame, name, 0, 0, 0, 0, 0, B_FOLLOW_ALL_SIDES, kBannerTextSize,
                                kWeekdayTextSize);
    month->SetFont(&font);
    month->SetSelectionPolicy(CalendarView::kNoSelection);
    month->SetDateCorner(CalendarDay::kTopRight);
    month->SetDrawFlags(CalendarView::kDrawCells);
    // Holds the store lock while the shared date format is read, until the function returns.
    const ContactData lock;
    month->SetDateFormat(context.date.Format());
    return month;
}

} // namespace

PagePrintCalBanner::PagePrintCalBanner(const WindowContext& context, BRect frame,
                                       const PageBannerItem* item, const BFont& font)
    : PagePrintView(context, frame, "PagePrintCalBanner"), m_reset(item->ResetPerOccurance()),
      m_font(font) {}

void PagePrintCalBanner::Add(BView* parent) const {
    const BRect frame = Frame();
    // Only whole months count. A frame of 300 by 170 gives 3 columns and 2 rows, a block of 291 by
    // 164, with margins of 4.5 and 3. A frame of 96 or less in width gets no month at all.
    const auto columns = static_cast<int>(std::ceil(frame.Width()) / kPitch.x);
    const auto rows = static_cast<int>(std::ceil(frame.Height()) / kPitch.y);
    const auto offset = [](int column, int row) {
        return BPoint(static_cast<float>(column) * kPitch.x, static_cast<float>(row) * kPitch.y);
    };
    const BPoint block = offset(columns, rows);
    // Built on the banner's frame, not its bounds, because the months are placed in the parent's
    // coordinates.
    const BPoint origin(frame.left + (frame.Width() - block.x) / 2,
                        frame.top + (frame.Height() - block.y) / 2);

    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const BRect rect = kMonthRect.OffsetToCopy(origin + offset(column, row));
            parent->AddChild(CreateMonth(Context(), rect,
                                         LibString().Formatted("month%d-%d", row, column), m_font));
        }
    }
}

void PagePrintCalBanner::SetDate(BView* parent, LibDate& date) {
    // Dates follow the order of the children. Add goes row by row, so the months read from left to
    // right and then down.
    for (int32 index = 0; BView* child = parent->ChildAt(index); ++index) {
        if (auto* month = dynamic_cast<MonthView*>(child)) {
            month->SetDate(date, true);
            date.AddMonths(1);
        }
    }
}

void PagePrintCalBanner::Draw(BRect) {
    Shade(Bounds());
    DrawFrame(Bounds());
}
