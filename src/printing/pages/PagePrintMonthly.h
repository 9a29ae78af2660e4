#pragma once

#include "printing/pages/PagePrintView.h"

/// One month as six weeks from Sunday on, with the titles of each day's events.
class PagePrintMonthly : public PagePrintView {
public:
    PagePrintMonthly(const WindowContext& context, BRect frame, const char* name,
                     const LibDate& date, const BFont& titleFont, const BFont& fieldsFont);

    /// Any day of the month.
    void SetDate(const LibDate& date);

    void Draw(BRect update) override;

private:
    BRect DayRect(int32 row, int32 column) const;
    void DrawHeader();
    void DrawDay(BRect cell, const LibDate& day, const Events& events);
    void DrawGrid();

    LibDate m_date;
    BFont m_titleFont;
    BFont m_fieldsFont;
};
