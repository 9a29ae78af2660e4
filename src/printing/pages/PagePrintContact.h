#pragma once

#include "printing/pages/PagePrintView.h"

class PageContactItem;
class pimContact;

/// The next contact from `g_contact_index` on, written through a contact format.
class PagePrintContact : public PagePrintView {
public:
    PagePrintContact(const WindowContext& context, BRect frame, const char* name,
                     const PageContactItem* item, const BFont& font);

    void Draw(BRect update) override;

private:
    /// Null at the end of the list.
    const pimContact* TakeNextContact() const;
    float FirstBaseline(int32 lines) const;
    alignment LineAlignment() const;

    int32 m_selection;
    bool m_markedOnly;
    int32 m_verticalAlignment;
    int32 m_horizontalAlignment;
};
