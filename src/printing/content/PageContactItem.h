#pragma once

#include "printing/content/PageContentItem.h"

/// One contact to a cell, written through a contact format.
class PageContactItem : public PageContentItem {
public:
    /// These numbers are stored in templates. Any other counts as top or left.
    enum Alignment : int32 {
        kAlignTop = 0x1010,
        kAlignMiddle = 0x1030,
        kAlignBottom = 0x3030,
        kAlignLeft = 0x0202,
        kAlignCenter = 0x0204,
        kAlignRight = 0x0404,
    };

    PageContactItem() : PageContentItem(kContact) {}

    /// The format's position among the contact formats; -1 for none.
    int32 Selection() const { return m_selection; }
    int32 VerticalAlignment() const { return m_verticalAlignment; }
    int32 HorizontalAlignment() const { return m_horizontalAlignment; }
    bool MarkedOnly() const { return m_markedOnly; }

    void Archive(BMessage& archive) const override;
    void Restore(const BMessage& archive) override;
    void DrawLabel(BView* view, const char* label) const override;
    /// These two take the store lock.
    void AddPropertyItems(BMenu* menu) const override;
    bool CheckPropertyItems(BMenuItem* chosen) override;
    void PrintToStream() const override;

private:
    void SelectFormat(const char* name);

    int32 m_selection = -1;
    int32 m_verticalAlignment = kAlignTop;
    int32 m_horizontalAlignment = kAlignLeft;
    bool m_markedOnly = false;
};
