#pragma once

#include "platform/interface/BView.h"

/// The page of a tab. When it is shown it fills its container, less the margins, and gives the
/// window the size that it had when the page was last left: the forced size.
class LibTabChildView : public BView {
public:
    /// A forced size of 0 by 0 takes the window as it is found. A `fixed` page sizes neither itself
    /// nor the window.
    LibTabChildView(BRect frame, const char* name, float forcedWidth = 0, float forcedHeight = 0,
                    float marginWidth = 0, float marginHeight = 0, bool fixed = false);

    void SetForcedSize(float width, float height) { m_forcedSize.Set(width, height); }
    /// Not kept up to date while the page is showing.
    void GetForcedSize(float& width, float& height) const;

    void AttachedToWindow() override;
    void DetachedFromWindow() override;

private:
    bool m_fixed;
    BPoint m_forcedSize;
    BPoint m_margin;
};
