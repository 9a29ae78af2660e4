#pragma once

#include "printing/pages/PagePrintView.h"

class PageBannerItem;

/// The frame around as many small months as fit. The months are its siblings, not its children.
class PagePrintCalBanner : public PagePrintView {
public:
    PagePrintCalBanner(const WindowContext& context, BRect frame, const PageBannerItem* item,
                       const BFont& font);

    /// Whether every page begins again at the month in which the run began.
    bool Reset() const { return m_reset; }
    /// Adds the months to the banner's parent.
    void Add(BView* parent) const;
    /// Gives all small months of the page consecutive dates, and leaves `date` behind the last.
    static void SetDate(BView* parent, LibDate& date);

    void Draw(BRect update) override;

private:
    bool m_reset;
    BFont m_font;
};
