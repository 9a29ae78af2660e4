#pragma once

#include "printing/content/PageContentItem.h"

class PageDailyItem : public PageContentItem {
public:
    PageDailyItem() : PageContentItem(kDaily) {}

    bool ShowScale() const { return m_showScale; }

    void Archive(BMessage& archive) const override;
    void Restore(const BMessage& archive) override;
    void AddPropertyItems(BMenu* menu) const override;
    bool CheckPropertyItems(BMenuItem* chosen) override;
    void PrintToStream() const override;

private:
    bool m_showScale = true;
};
