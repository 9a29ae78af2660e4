#pragma once

#include "printing/pages/PagePrintView.h"

/// The band with the date, above a day's grid of times. It takes its height from the font.
class PagePrintDaily : public PagePrintView {
public:
    PagePrintDaily(const WindowContext& context, BRect frame, const char* name, const LibDate& date,
                   const BFont& font);

    void SetDate(const LibDate& date) { m_date = date; }

    void Draw(BRect update) override;

private:
    LibDate m_date;
};
