#pragma once

#include "foundation/text/LibString.h"
#include "platform/interface/BFont.h"
#include "toolkit/widgets/lists/AddOnViewProxy.h"

/// Shows "12 items" in a strip, standing on the bottom right corner of its frame, and smaller where
/// the text is wider than the frame.
class ItemsCounterProxy : public AddOnViewProxy {
public:
    /// Without an owner to redraw, call `LibScrollView::InvalidateAddOn` after each change.
    explicit ItemsCounterProxy(BRect frame, BView* owner = nullptr);

    void SetNumberOfItems(int32 count);
    const char* Text() const { return m_text; }
    /// Draws out of sight, on the calling thread, what a strip in that font would show for the
    /// count, which readies the thread to draw it.
    void PrepareToDraw(int32 count, const BFont& stripFont) const;

    void Draw(BView* strip) override;

private:
    /// The strip's font, smaller where the text would not fit.
    BFont FontFor(const char* text, BFont font) const;

    LibString m_text;
    BView* m_owner;
};
