#pragma once

#include <string>

#include "platform/interface/BView.h"
#include "platform/interface/controls/InheritedBackground.h"

/// One line of text in the view's font and high colour, standing on the view's bottom edge.
class BStringView : public BView {
public:
    BStringView(BRect frame, const char* name, const char* text,
                uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP, uint32 flags = B_WILL_DRAW);

    void SetText(const char* text);
    /// Never null.
    const char* Text() const { return m_text.c_str(); }
    void SetAlignment(alignment where);
    alignment Alignment() const { return m_alignment; }

    void AttachedToWindow() override;
    void Draw(BRect updateRect) override;
    void GetPreferredSize(float* width, float* height) override;

private:
    std::string m_text;
    alignment m_alignment = B_ALIGN_LEFT;
    InheritedBackground m_background{*this};
};
