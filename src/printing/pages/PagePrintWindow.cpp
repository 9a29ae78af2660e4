/*
 * Fits a template's pages onto sheets and prints them one sheet at a time. Start resets the run's
 * shared positions and dates, and then each Print builds the views of one sheet, takes them
 * through its pages and tells whether another sheet is needed. PrintAll and CountPages are loops
 * around Print. The views of one sheet are gone before the next is built, so what carries over
 * lies in the shared positions.
 */
#include "printing/pages/PagePrintWindow.h"

#include "calendar/views/DateSteps.h"
#include "model/settings/recordlists/SharedContactList.h"
#include "model/settings/recordlists/SharedEventList.h"
#include "model/store/ContactData.h"
#include "platform/interface/BPrintJob.h"
#include "platform/support/BAutolock.h"
#include "printing/pages/PagePrintBackground.h"
#include "printing/pages/PagePrintWeekly.h"
#include "printing/pages/PrintProgressWindow.h"
#include "printing/pages/PrintRun.h"
#include "printing/pages/TemplateFont.h"

#include <array>
#include <cstdio>

using namespace page_template;

namespace {

constexpr float kPlainFieldsSize = 8;

// The array holds copies, so Print can compare the positions before a sheet with those after it.
auto ListPositions() {
    return std::array{g_todo_index,     g_contact_index, g_contact_row,
                      g_contact_column, g_event_row,     g_event_column};
}

// Either one is enough: a table of 50 rows and 6 columns that stands at row 0, column 4 has a
// block of columns left, and is done only at row 50, column 6.
bool GoesOn(const TableSnapshot& table, int32 row, int32 column) {
    return row < table.CountRows() || column < table.CountColumns();
}

} // namespace

PagePrintWindow::PageRun::PageRun(float from, float to, float pageSize, float separation)
    : start(from), size(pageSize), step(pageSize + separation) {
    // Pages that were sized to fill the sheet must not be lost to rounding.
    constexpr float kTolerance = 0.01f;
    constexpr float kMostPages = 10'000;
    // The first page needs only its size, each further one a whole step. From 0 to 612, pages of
    // 200 with 10 between them leave 412.01; divided by 210 that is 1.96, so one more page fits
    // and the count is 2.
    const float spare = to - from - size + kTolerance;
    // A size or step below 1, or a page larger than the span, leaves the count at 0. The limit is
    // applied before the cast, so a huge quotient cannot overflow it.
    if (size >= 1 && step >= 1 && spare >= 0)
        count = static_cast<int32>(std::min(kMostPages, spare / step)) + 1;
}

PagePrintWindow::PagePrintWindow(const WindowContext& context, const BMessage* settings,
                                 const BMessage* layout, const TableListView* contactTable,
                                 const TableListView* eventTable)
    : PagePrintWindow(context, settings, layout, TableSnapshot(), TableSnapshot()) {
    // The delegated constructor has restored the items by now, which HasCell needs; it was given
    // empty tables so that only those the template prints are copied.
    if (HasCell(PageContentItem::kContactList))
        m_contactTable = TableSnapshot(contactTable);
    if (HasCell(PageContentItem::kEventList))
        m_eventTable = TableSnapshot(eventTable);
}

PagePrintWindow::PagePrintWindow(const WindowContext& context, const BMessage* settings,
                                 const BMessage* layout, const TableSnapshot& contactTable,
                                 const TableSnapshot& eventTable)
    : LibWindow(BRect(0, 0, 500, 800), "PagePrintWindow", B_TITLED_WINDOW_LOOK,
                B_NORMAL_WINDOW_FEEL, 0),
      m_context(context), m_layout(*layout), m_titleFont(TemplateFont(m_layout, kTitleFont)),
      m_fieldsFont(TemplateFont(m_layout, kFieldsFont, kPlainFieldsSize)) {
    m_items.Restore(m_layout);
    if (HasCell(PageContentItem::kContactList))
        m_contactTable = contactTable;
    if (HasCell(PageContentItem::kEventList))
        m_eventTable = eventTable;
    PlacePages(*settings);
    g_display_shaded = m_layout.FindBool(kShaded);
    g_display_border = m_layout.FindBool(kBorder);
}

void PagePrintWindow::PlacePages(const BMessage& settings) {
    const auto distance = [this](const char* key) { return Distance(m_layout, key); };
    BRect content = settings.FindRect("paper_rect");
    content.left += distance(kLeftMargin);
    content.top += distance(kTopMargin);
    content.right -= distance(kRightMargin);
    content.bottom -= distance(kBottomMargin);
    // The larger of margin and unprintable edge wins: with the paper at 0, a left margin of 10 and
    // a printable area from 18 on, the content begins at 18.
    content = content & settings.FindRect("printable_rect");

    const BPoint size(distance(kPageWidth), distance(kPageHeight));
    const BPoint gap(distance(kHorizontalSeparation), distance(kVerticalSeparation));
    m_across = {content.left, content.right, size.x, gap.x};
    m_down = {content.top, content.bottom, size.y, gap.y};
    std::fprintf(stderr, "page w %.3f, h %.3f, sep h %.4f, v %.4f\n", size.x, size.y, gap.x, gap.y);
}

void PagePrintWindow::Start(const LibDate& date, const char* fileName, const char* owner) {
    g_page_nbr = 1;
    g_nbr_month_view = 0;
    g_todo_index = g_contact_index = 0;
    g_contact_row = g_contact_column = 0;
    g_event_row = g_event_column = 0;

    g_start_date = date;
    g_banner_date = g_monthly_date = FirstOfMonth(date);
    // Month, week and day are set one step early. For 15 March they are 1 February, 8 March and 14
    // March, so they must move on once before the first page shows `date`. The banner's date is
    // not set back.
    g_monthly_date.AddMonths(-1);
    g_weekly_date = date - PagePrintWeekly::kDays;
    g_daily_date = date - 1;

    g_file_name = LibString(fileName);
    g_owner = LibString(owner);
}

status_t PagePrintWindow::PrintAll(BPrintJob& job, PrintProgressWindow& progress) {
    job.BeginJob();
    bool more = true;
    for (int32 page = 1, laid = 0; more && page <= job.LastPage(); page += laid) {
        progress.Update(page);
        // Sheets before the first chosen page are still laid out, since the lists' positions on a
        // later page depend on them. With 4 pages to a sheet and page 6 as the first, the sheet
        // from 1 is skipped (5 > 6 fails) and the one from 5 is spooled whole.
        const bool spool = page + PagesPerSheet() > job.FirstPage();
        more = Print(job, spool, laid);
        if (spool)
            job.SpoolPage();
        if (!progress.Continue())
            return B_CANCELED;
        if (!job.CanContinue())
            return B_IO_ERROR;
    }
    return B_OK;
}

int32 PagePrintWindow::CountPages() {
    constexpr int32 kMostPages = 100'000;
    const ContactData storeLock;
    // This overwrites the shared positions, dates and names, so a printing run has to call Start
    // again afterwards; PrintAll does not do it.
    Start(LibDate(), "", "");
    BPrintJob job("count");
    int32 pages = 0;
    for (bool more = true; more && pages < kMostPages;) {
        int32 laid = 0;
        more = Print(job, /*spool=*/false, laid);
        pages += laid;
    }
    return pages;
}

bool PagePrintWindow::Print(BPrintJob& job, bool spool, int32& pageCount) {
    const BAutolock windowLock(this);
    const ContactData storeLock;
    const auto positions = ListPositions();

    const BRect frame(0, 0, m_across.size, m_down.size);
    PagePrintBackground page(frame, &m_layout);
    AddChild(&page);
    AddCells(page);

    pageCount = PagesPerSheet();
    for (int32 index = 0; index < pageCount; ++index) {
        // Pages fill a row from left to right, then the next one: with 3 across, index 4 is the
        // second page of the second row. If none fit across, the page count is 0 and the division
        // is not reached.
        const BPoint where(m_across.At(index % m_across.count), m_down.At(index / m_across.count));
        // The number also rises for pages that are not spooled, so that later ones keep their
        // place in the run.
        page.SetPageNumber(g_page_nbr++);
        if (spool)
            job.DrawView(&page, frame, where);
        else
            page.Skip();
    }
    // The page lives on the stack, so it must leave the window before this function ends. Its
    // destructor then deletes the cells that were added to it.
    RemoveChild(&page);

    // A cell that is too low for one row would ask for sheets without end.
    return HasMoreToPrint() && ListPositions() != positions;
}

bool PagePrintWindow::HasCell(int32 kind) const {
    for (const PageContentItem* item : m_items) {
        if (item->Kind() == kind)
            return true;
    }
    return false;
}

// A table that the template does not print was not copied, and is empty.
bool PagePrintWindow::HasMoreToPrint() const {
    // Only lists ask for another sheet. A template with nothing but calendars, notes or a banner
    // ends after one.
    const WindowContext& store = m_context;
    return (HasCell(PageContentItem::kTodo) && g_todo_index < store.events.Size()) ||
           (HasCell(PageContentItem::kContact) && g_contact_index < store.contacts.Size()) ||
           GoesOn(m_contactTable, g_contact_row, g_contact_column) ||
           GoesOn(m_eventTable, g_event_row, g_event_column);
}
