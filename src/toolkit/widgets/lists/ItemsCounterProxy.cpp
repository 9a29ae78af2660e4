#include "toolkit/widgets/lists/ItemsCounterProxy.h"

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

void ItemsCounterProxy::Draw(BView* strip) {
    strip->DrawString(m_text, BPoint(right - std::ceil(strip->StringWidth(m_text)), bottom));
}
