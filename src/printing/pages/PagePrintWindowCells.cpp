/*
 * Turns the items of the template into views on a sheet's page, each in the rectangle that the
 * guides give its cell. This happens once for a sheet, and the same views then serve all its
 * pages. Lists go on from page to page through the run's shared positions, while calendars are
 * handed the shared date as it stands when they are created. The page owns the views, so nothing
 * here deletes them.
 */
#include "printing/pages/PagePrintWindow.h"

#include "calendar/day/DailyInsetView.h"
#include "model/settings/calendar/SharedDailyCalendarData.h"
#include "model/settings/formats/SharedTimeData.h"
#include "model/store/ContactData.h"
#include "printing/content/PageBannerItem.h"
#include "printing/content/PageContactItem.h"
#include "printing/content/PageDailyItem.h"
#include "printing/content/PageGuides.h"
#include "printing/content/PageTodoItem.h"
#include "printing/pages/PagePrintBackground.h"
#include "printing/pages/PagePrintCalBanner.h"
#include "printing/pages/PagePrintContact.h"
#include "printing/pages/PagePrintDaily.h"
#include "printing/pages/PagePrintMonthly.h"
#include "printing/pages/PagePrintTable.h"
#include "printing/pages/PagePrintTodo.h"
#include "printing/pages/PagePrintWeekly.h"
#include "printing/pages/PrintRun.h"

void PagePrintWindow::AddCells(PagePrintBackground& page) const {
    PageGuides guides;
    guides.Restore(m_layout);
    const BRect area = page.AdjustBounds();
    // The inset keeps the frames of two adjoining cells 2 apart.
    for (const PageContentItem* item : m_items)
        AddCell(page, *item, guides.CellRect(item->Cell(), area).InsetByCopy(1, 1));
}

void PagePrintWindow::AddCell(BView& page, const PageContentItem& item, BRect frame) const {
    // The kind decides which class an item is cast to, without a check at run time, so a kind must
    // stay paired with its item class. A kind that is not listed adds no view.
    switch (item.Kind()) {
    case PageContentItem::kBanner: {
        auto* banner = new PagePrintCalBanner(
            m_context, frame, static_cast<const PageBannerItem*>(&item), m_fieldsFont);
        page.AddChild(banner);
        return banner->Add(&page);
    }
    case PageContentItem::kMonthly: {
        // The counter is reset only by Start, so names stay distinct over the whole run: two
        // months on the first sheet are "month0" and "month1", and the next sheet begins with
        // "month2".
        const std::string name = "month" + std::to_string(g_nbr_month_view++);
        return page.AddChild(new PagePrintMonthly(m_context, frame, name.c_str(), g_monthly_date,
                                                  m_titleFont, m_fieldsFont));
    }
    case PageContentItem::kWeekly:
        // The date need not be a Monday, because the view goes back to the Monday of its week.
        return page.AddChild(new PagePrintWeekly(m_context, frame, "weekly", g_weekly_date,
                                                 m_titleFont, m_fieldsFont));
    case PageContentItem::kDaily:
        return AddDay(page, static_cast<const PageDailyItem&>(item), frame);
    case PageContentItem::kEventList:
        // The view borrows the window's copy of the table, which outlives it because Print
        // discards the page before it returns. The two positions belong to this table alone; the
        // contact table has its own pair.
        return page.AddChild(new PagePrintTable(m_context, frame, &m_eventTable, m_titleFont,
                                                m_fieldsFont, &g_event_row, &g_event_column));
    case PageContentItem::kTodo:
        return page.AddChild(new PagePrintTodo(
            m_context, frame, static_cast<const PageTodoItem*>(&item), m_titleFont, m_fieldsFont));
    case PageContentItem::kContactList:
        return page.AddChild(new PagePrintTable(m_context, frame, &m_contactTable, m_titleFont,
                                                m_fieldsFont, &g_contact_row, &g_contact_column));
    case PageContentItem::kContact:
        return page.AddChild(new PagePrintContact(
            m_context, frame, "contact", static_cast<const PageContactItem*>(&item), m_fieldsFont));
    case PageContentItem::kNotes:
        return page.AddChild(new PagePrintNotes(m_context, frame, "Notes",
                                                static_cast<const PageNotesItem*>(&item),
                                                m_titleFont, m_fieldsFont));
    }
}

// One item becomes two views, the band with the date and the grid of hours below it, and both are
// children of the page.
void PagePrintWindow::AddDay(BView& page, const PageDailyItem& item, BRect frame) const {
    constexpr float kGapBelowBand = 2;
    constexpr float kGridTextSize = 8;
    constexpr float kHiddenScaleWidth = 4;

    auto* band = new PagePrintDaily(m_context, frame, "daily_banner", g_daily_date, m_titleFont);
    page.AddChild(band);

    // The band is created first because its frame, read back here, tells where the grid may start:
    // if the band ends at 40, the grid begins at 42 and keeps the cell's other three edges.
    frame.top = band->Frame().bottom + kGapBelowBand;
    auto* grid = new DailyInsetView(frame, "daily");
    grid->SetFontSize(kGridTextSize);
    grid->SetTimeFormat(m_context.time.Format());
    if (!item.ShowScale())
        grid->SetTimeSeperation(kHiddenScaleWidth);
    grid->SetGridMode(DailyInsetView::kGreyLines);
    // This lays the rows out, so it comes last.
    grid->SetZones(m_context.daily.Zones());
    page.AddChild(grid);
}
