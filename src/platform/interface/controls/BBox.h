#pragma once

#include <string>

#include "platform/interface/BView.h"
#include "platform/interface/controls/InheritedBackground.h"

/// A frame around its children, with a label set into the top edge.
class BBox : public BView {
public:
    explicit BBox(BRect frame, const char* name = nullptr,
                  uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP,
                  uint32 flags = B_WILL_DRAW | B_FRAME_EVENTS | B_NAVIGABLE_JUMP,
                  border_style border = B_FANCY_BORDER);

    void SetLabel(const char* label);
    /// Never null.
    const char* Label() const { return m_label.c_str(); }
    void SetBorder(border_style border);
    border_style Border() const { return m_border; }

    void AttachedToWindow() override;
    /// Leaves the interior as it is, so a subclass may draw its content first.
    void Draw(BRect updateRect) override;

private:
    std::string m_label;
    border_style m_border;
    InheritedBackground m_background{*this};
};
