#pragma once

#include "foundation/text/LibString.h"
#include "platform/interface/controls/BStringView.h"

/// A label that opens a web site or starts an e-mail when it is clicked.
class WebLinkStringView : public BStringView {
public:
    /// Every kind but `kWeb` is an e-mail address.
    enum Kind { kEmail = 1, kWeb = 2 };

    WebLinkStringView(BRect frame, const char* name, const char* text, const char* link, int kind,
                      int32 fontSize, uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP,
                      uint32 flags = B_WILL_DRAW);

    /// A null link keeps the present one. The link looks unvisited again.
    void SetValue(const char* text, const char* link);

    void MouseDown(BPoint where) override;

private:
    /// True when the button was released before the pointer left the view.
    bool TrackPress(BPoint where);
    void OpenLink() const;
    void SetLinkColor(rgb_color color);

    int m_kind;
    LibString m_link;
};
