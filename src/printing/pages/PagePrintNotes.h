#pragma once

#include "foundation/text/LibString.h"
#include "printing/pages/PagePrintView.h"

class PageNotesItem;

/// An empty area to write in, under a title.
class PagePrintNotes : public PagePrintView {
public:
    PagePrintNotes(const WindowContext& context, BRect frame, const char* title,
                   const PageNotesItem* item, const BFont& titleFont, const BFont& fieldsFont);

    /// Leaves the fields font set.
    void Draw(BRect update) override;

protected:
    /// The whole rows below the title, ruled or not.
    int32 CountRows() const;
    BRect RowRect(int32 row) const;

private:
    LibString m_title;
    BFont m_titleFont;
    BFont m_fieldsFont;
    bool m_showLines;
    float m_titleHeight;
    float m_rowHeight;
};
