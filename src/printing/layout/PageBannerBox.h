#pragma once

#include "platform/interface/controls/BBox.h"
#include "printing/PageTemplate.h"

class LibEditEntry;

/// The left, middle and right texts of a header or footer.
class PageBannerBox : public BBox {
public:
    PageBannerBox(BRect frame, const char* name, const char* label);

    /// Null empties an entry.
    void SetTexts(const char* left, const char* middle, const char* right);
    void Archive(BMessage& layout, const page_template::TextKeys& keys) const;
    void Restore(const BMessage& layout, const page_template::TextKeys& keys);

private:
    LibEditEntry* AddEntry(float left, float width, const char* name, const char* label);

    LibEditEntry* m_left;
    LibEditEntry* m_middle;
    LibEditEntry* m_right;
};
