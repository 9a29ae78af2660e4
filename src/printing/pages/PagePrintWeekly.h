#pragma once

#include "printing/pages/PagePrintView.h"

/// One week from Monday on, in two columns of three boxes; Saturday and Sunday share the last.
class PagePrintWeekly : public PagePrintView {
public:
    static constexpr int32 kDays = 7;

    PagePrintWeekly(const WindowContext& context, BRect frame, const char* name,
                    const LibDate& date, const BFont& titleFont, const BFont& fieldsFont);

    /// Any day of the week.
    void SetDate(const LibDate& date);

    void Draw(BRect update) override;

private:
    BRect DayRect(int32 day) const;
    void DrawBand(BRect band);
    void DrawEvents(BRect box, BRect band, const Events& events);

    LibDate m_monday;
    BFont m_titleFont;
    BFont m_fieldsFont;
};
