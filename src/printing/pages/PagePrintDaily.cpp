/*
 * Draws a shaded band with the heading of one day, for a date that the page sets anew before
 * drawing.
 */
#include "printing/pages/PagePrintDaily.h"

#include "foundation/time/LibLocaleDate.h"
#include "model/store/ContactData.h"

PagePrintDaily::PagePrintDaily(const WindowContext& context, BRect frame, const char* name,
                               const LibDate& date, const BFont& font)
    : PagePrintView(context, frame, name), m_date(date) {
    SetFont(&font);
    // Needs the font set above, since the height is one line of it; the height of the given frame
    // is ignored.
    ResizeTo(frame.Width(), LineSpacing(kRowPadding));
}

void PagePrintDaily::Draw(BRect) {
    const ContactData lock;
    const BRect bounds = Bounds();
    Shade(bounds);
    DrawString(DayHeadingFormat().Format(m_date),
               BPoint(bounds.left + 3, bounds.bottom - BaseOffset(kRowPadding / 2)));
    DrawFrame(bounds);
}
