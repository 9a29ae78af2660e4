#include "toolkit/widgets/lists/ItemsCounterProxy.h"

#include "platform/interface/BFont.h"
#include "platform/interface/BView.h"

#include <cinttypes>
#include <cmath>

ItemsCounterProxy::ItemsCounterProxy(BRect frame, BView* owner)
    : AddOnViewProxy(frame), m_owner(owner) {
    SetNumberOfItems(0);
}

void ItemsCounterProxy::SetNumberOfItems(int32 count) {
    m_text.Formatted("%" PRId32 " items", count);
    if (m_owner)
        m_owner->Invalidate(*this);
}

// A count of five digits or more is wider than the frame, and would run into what stands to its
// left (the contact table's layout menu), so it is drawn smaller, to fill the frame's width.
void ItemsCounterProxy::Draw(BView* strip) {
    BFont font = strip->Font();
    const float width = font.StringWidth(m_text);
    if (width > Width())
        font.SetSize(font.Size() * Width() / width);
    strip->PushState();
    strip->SetFont(&font, B_FONT_SIZE);
    strip->DrawString(m_text, BPoint(right - std::ceil(font.StringWidth(m_text)), bottom));
    strip->PopState();
}
