#pragma once

#include "foundation/text/LibString.h"
#include "toolkit/widgets/lists/AddOnViewProxy.h"

/// Shows "12 items" in a strip, standing on the bottom right corner of its frame, and smaller where
/// the text is wider than the frame.
class ItemsCounterProxy : public AddOnViewProxy {
public:
    /// Without an owner to redraw, call `LibScrollView::InvalidateAddOn` after each change.
    explicit ItemsCounterProxy(BRect frame, BView* owner = nullptr);

    void SetNumberOfItems(int32 count);
    const char* Text() const { return m_text; }

    void Draw(BView* strip) override;

private:
    LibString m_text;
    BView* m_owner;
};
