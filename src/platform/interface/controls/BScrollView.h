#pragma once

#include "platform/interface/BView.h"
#include "platform/interface/controls/BScrollBar.h"
#include "platform/interface/controls/InheritedBackground.h"

/// Wraps a view in a border and scroll bars, all of which lie outside the frame that the view had.
/// The view becomes a child.
class BScrollView : public BView {
public:
    BScrollView(const char* name, BView* target, uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP,
                uint32 flags = 0, bool horizontal = false, bool vertical = false,
                border_style border = B_FANCY_BORDER);

    /// Null when the view was made without that bar.
    BScrollBar* ScrollBar(orientation direction) const;
    BView* Target() const { return m_target; }
    border_style Border() const { return m_border; }

    /// A target shows in this way that it has the keyboard focus.
    void SetBorderHighlighted(bool highlighted);
    bool IsBorderHighlighted() const { return m_highlighted; }

    void AttachedToWindow() override;
    void Draw(BRect updateRect) override;

private:
    BView* m_target;
    BScrollBar* m_horizontalBar = nullptr;
    BScrollBar* m_verticalBar = nullptr;
    border_style m_border;
    bool m_highlighted = false;
    InheritedBackground m_background{*this};
};
