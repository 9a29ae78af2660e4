#pragma once

#include "platform/interface/BView.h"

/// A picture of one sheet with the pages that fit on it.
class PageSetupLayoutThumb : public BView {
public:
    /// All in points.
    struct Sheet {
        int32 paperWidth = 0;
        int32 paperHeight = 0;
        int32 top = 0;
        int32 left = 0;
        int32 right = 0;
        int32 bottom = 0;
        int32 pageWidth = 0;
        int32 pageHeight = 0;
        int32 horizontalSeparation = 0;
        int32 verticalSeparation = 0;
    };

    explicit PageSetupLayoutThumb(BRect frame);

    /// Returns the number of pages on the sheet. No length may be negative.
    int32 SetPage(const Sheet& sheet);

    void Draw(BRect updateRect) override;

private:
    float Scale() const;
    BRect ToView(int32 left, int32 top, int32 width, int32 height) const;
    void DrawPages();

    Sheet m_sheet;
    int32 m_across = 0;
    int32 m_down = 0;
};
