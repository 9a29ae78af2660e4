#pragma once

#include "platform/interface/BView.h"
#include "platform/interface/controls/InheritedBackground.h"

class BStringView;
class LibEditEntry;

/// The border and focus ring around an entry, with a bold label and a colon to its left. It takes
/// the entry over and is added to a view in its place; the entry stays where it was on the screen.
class LibEditFrame : public BView {
public:
    /// `divider` is the room for the label, which may be null. Every border style looks the same.
    LibEditFrame(LibEditEntry* entry, const char* name, const char* label = nullptr,
                 float divider = 0, border_style border = B_FANCY_BORDER);

    /// Null when there is none.
    const char* Label() const;

    /// Draws the border, and returns the rectangle of the focus ring inside it.
    BRect DrawFocus();
    // The entry calls these two.
    void FocusChange(bool focused);
    void SetEditable(bool editable);

    void AttachedToWindow() override;
    void Draw(BRect updateRect) override;
    void FrameResized(float width, float height) override;

private:
    BStringView* AddCaption(const char* name, const char* text, float left, float right);
    BRect Box() const;

    LibEditEntry* m_entry;
    BStringView* m_label = nullptr;
    BStringView* m_colon = nullptr;
    float m_divider;
    bool m_focused = false;
    InheritedBackground m_background{*this};
};
