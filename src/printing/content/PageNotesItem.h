#pragma once

#include "printing/content/PageContentItem.h"

class PageNotesItem : public PageContentItem {
public:
    PageNotesItem() : PageContentItem(kNotes) {}

    bool ShowRuledLines() const { return m_showLines; }

    void Archive(BMessage& archive) const override;
    void Restore(const BMessage& archive) override;
    void AddPropertyItems(BMenu* menu) const override;
    bool CheckPropertyItems(BMenuItem* chosen) override;
    void PrintToStream() const override;

protected:
    explicit PageNotesItem(int32 kind) : PageContentItem(kind) {}

private:
    bool m_showLines = true;
};
