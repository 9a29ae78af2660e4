#pragma once

#include "model/context/WindowContext.h"
#include "platform/app/BMessage.h"
#include "platform/interface/BFont.h"
#include "printing/content/PageContentItemList.h"
#include "printing/pages/TableSnapshot.h"
#include "toolkit/shell/LibWindow.h"

class BPrintJob;
class LibDate;
class PageDailyItem;
class PagePrintBackground;
class PrintProgressWindow;
class TableListView;

/// Lays a template out, sheet by sheet. It is never shown and has no thread: it only gives the
/// pages' views a window. Hold the store lock from `Start` to the last sheet, or the lists would
/// shift between pages.
class PagePrintWindow : public LibWindow {
public:
    /// Copies the tables that the template prints, so the caller holds their window's lock. A null
    /// table prints no rows.
    /// The pages print the records and formats of `context`.
    PagePrintWindow(const WindowContext& context, const BMessage* settings, const BMessage* layout,
                    const TableListView* contactTable, const TableListView* eventTable);
    /// The same with tables that were copied earlier.
    PagePrintWindow(const WindowContext& context, const BMessage* settings, const BMessage* layout,
                    const TableSnapshot& contactTable, const TableSnapshot& eventTable);

    /// 0 when the template's page does not fit on the paper.
    int32 PagesPerSheet() const { return m_across.count * m_down.count; }

    /// The calendars begin at `date`.
    void Start(const LibDate& date, const char* fileName, const char* owner);
    /// Lays the next sheet out, and draws it into the job if `spool`. True when a list has more to
    /// print, unless none got any further.
    bool Print(BPrintJob& job, bool spool, int32& pageCount);
    /// Begins the job, and spools the sheets that hold the pages chosen for it. Only after `B_OK`
    /// may it be committed; `B_CANCELED` is the user's doing.
    [[nodiscard]] status_t PrintAll(BPrintJob& job, PrintProgressWindow& progress);
    /// The pages that a whole run prints, laid out without being drawn; 0 when none fits. It
    /// takes the store lock.
    int32 CountPages();

private:
    /// The pages of a sheet along one of its sides.
    struct PageRun {
        PageRun() = default;
        PageRun(float from, float to, float pageSize, float separation);
        float At(int32 index) const { return start + step * static_cast<float>(index); }

        float start = 0;
        float size = 0;
        float step = 0;
        int32 count = 0;
    };

    // PagePrintWindow.cpp
    void PlacePages(const BMessage& settings);
    bool HasCell(int32 kind) const;
    bool HasMoreToPrint() const;

    // PagePrintWindowCells.cpp
    void AddCells(PagePrintBackground& page) const;
    void AddCell(BView& page, const PageContentItem& item, BRect frame) const;
    void AddDay(BView& page, const PageDailyItem& item, BRect frame) const;

    const WindowContext m_context;
    BMessage m_layout;
    PageContentItemList m_items;
    TableSnapshot m_contactTable;
    TableSnapshot m_eventTable;
    BFont m_titleFont;
    BFont m_fieldsFont;
    PageRun m_across;
    PageRun m_down;
};
