/*
 * Draws a title band and, if the item asks for them, ruled lines below it, in rows whose heights
 * are taken from the two fonts once, at construction.
 */
#include "printing/pages/PagePrintNotes.h"

#include "printing/content/PageNotesItem.h"

PagePrintNotes::PagePrintNotes(const WindowContext& context, BRect frame, const char* title,
                               const PageNotesItem* item, const BFont& titleFont,
                               const BFont& fieldsFont)
    : PagePrintView(context, frame, "PagePrintNotes"), m_title(title), m_titleFont(titleFont),
      m_fieldsFont(fieldsFont), m_showLines(item->ShowRuledLines()) {
    // LineSpacing measures the current font, so each font is set before its height is taken.
    SetFont(&m_titleFont);
    m_titleHeight = LineSpacing(kRowPadding);
    SetFont(&m_fieldsFont);
    m_rowHeight = LineSpacing(kRowPadding);
}

int32 PagePrintNotes::CountRows() const {
    // The cast drops a partial last row: a height of 95, a band of 16 and rows of 14 give 79 / 14,
    // so 5 rows.
    return static_cast<int32>((Bounds().Height() - m_titleHeight) / m_rowHeight);
}

BRect PagePrintNotes::RowRect(int32 row) const {
    const float top = m_titleHeight + m_rowHeight * static_cast<float>(row);
    return {0, top, Bounds().right, top + m_rowHeight};
}

void PagePrintNotes::Draw(BRect) {
    const BRect band(0, 0, Bounds().right, m_titleHeight);
    Shade(band);
    DrawFrame(band);
    SetFont(&m_titleFont);
    DrawString(m_title, band.left + 4, band.right, band.bottom - BaseOffset(kRowPadding / 2),
               B_ALIGN_LEFT);

    SetFont(&m_fieldsFont);
    for (int32 row = 0; m_showLines && row < CountRows(); ++row)
        StrokeLine(RowRect(row).LeftBottom(), RowRect(row).RightBottom());
    DrawFrame(Bounds());
}
