#pragma once

#include "printing/content/PageContentItem.h"

class PageBannerItem : public PageContentItem {
public:
    PageBannerItem() : PageContentItem(kBanner) {}

    /// Whether each printed banner begins again at the first month, in place of going on.
    bool ResetPerOccurance() const { return m_reset; }

    void Archive(BMessage& archive) const override;
    void Restore(const BMessage& archive) override;
    void AddPropertyItems(BMenu* menu) const override;
    bool CheckPropertyItems(BMenuItem* chosen) override;
    void PrintToStream() const override;

private:
    bool m_reset = true;
};
