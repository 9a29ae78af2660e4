#pragma once

#include "platform/interface/BView.h"
#include "printing/PageTemplate.h"

class LibString;

/// A whole page: its border, header and footer, with the views of its cells as children.
class PagePrintBackground : public BView {
public:
    /// The template is borrowed.
    PagePrintBackground(BRect frame, const BMessage* layout);

    void SetPageNumber(int32 number) { m_pageNumber = number; }
    /// What the header and the footer leave for the cells.
    BRect AdjustBounds() const;
    void ProcessTags(LibString& text) const;

    /// Also moves the calendars on to their next dates, before they draw.
    void Draw(BRect update) override;
    /// Moves dates and lists on as printing the page would.
    void Skip();

private:
    bool HasText(const page_template::TextKeys& keys) const;
    void DrawTexts(const page_template::TextKeys& keys, float baseline);
    void AdvanceCalendars();

    int32 m_pageNumber = 0;
    const BMessage* m_layout;
};
