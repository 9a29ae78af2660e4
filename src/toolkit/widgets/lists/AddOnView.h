#pragma once

#include "foundation/LinkList.h"
#include "platform/interface/BView.h"
#include "toolkit/widgets/lists/AddOnViewProxy.h"

/// A strip beside a scroll bar, which draws its proxies and hands them the clicks.
class AddOnView : public BView {
public:
    AddOnView(BRect frame, const char* name, uint32 resizingMode, bool framed);

    /// Takes the proxy over.
    void AddProxy(AddOnViewProxy* proxy);

    void Draw(BRect updateRect) override;
    void MouseDown(BPoint where) override;

private:
    bool m_framed;
    LinkList<AddOnViewProxy> m_proxies;
};
