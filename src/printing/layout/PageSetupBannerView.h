#pragma once

#include "platform/interface/BView.h"

class BCheckBox;
class LibMenuField;
class PageBannerBox;

/// The "Header / Footer" tab.
class PageSetupBannerView : public BView {
public:
    explicit PageSetupBannerView(BRect frame);

    /// Puts the tag of the variable with this label into the text that has the focus.
    void InsertSelected(const char* label);

    bool Validate() const { return true; }
    void SetDefault();
    void Archive(BMessage& layout) const;
    void Restore(const BMessage& layout);

private:
    void AddInsertVariable(const char* label);

    PageBannerBox* m_header;
    PageBannerBox* m_footer;
    BCheckBox* m_reverse;
    LibMenuField* m_variables;
};
