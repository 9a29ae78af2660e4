#include "toolkit/widgets/lists/ItemsCounterProxy.h"

#include "platform/interface/BFont.h"
#include "platform/interface/BView.h"

#include <cinttypes>
#include <cmath>

ItemsCounterProxy::ItemsCounterProxy(BRect frame, BView* owner)
    : AddOnViewProxy(frame), m_owner(owner) {
    SetNumberOfItems(0);
}

namespace {

LibString CountText(int32 count) {
    LibString text;
    text.Formatted("%" PRId32 " items", count);
    return text;
}

} // namespace

void ItemsCounterProxy::SetNumberOfItems(int32 count) {
    m_text = CountText(count);
    if (m_owner)
        m_owner->Invalidate(*this);
}

void ItemsCounterProxy::PrepareToDraw(int32 count, const BFont& stripFont) const {
    const LibString text = CountText(count);
    FontFor(text, stripFont).PrepareToDraw(text.View());
}

// A count of five digits or more is wider than the frame, and would run into what stands to its
// left (the contact table's layout menu), so it is drawn smaller, to fill the frame's width.
BFont ItemsCounterProxy::FontFor(const char* text, BFont font) const {
    const float width = font.StringWidth(text);
    if (width > Width())
        font.SetSize(font.Size() * Width() / width);
    return font;
}

void ItemsCounterProxy::Draw(BView* strip) {
    const BFont font = FontFor(m_text, strip->Font());
    strip->PushState();
    strip->SetFont(&font, B_FONT_SIZE);
    strip->DrawString(m_text, BPoint(right - std::ceil(font.StringWidth(m_text)), bottom));
    strip->PopState();
}
