#pragma once

#include "platform/interface/controls/BControl.h"

/// The control's picking area is as large as this many cells across and down.
enum color_control_layout { B_CELLS_32x8 = 32 };

/// Picks a colour with a ramp each for red, green and blue, and posts its message on every change
/// that the user makes. The value is the colour as 0xRRGGBB00.
class BColorControl : public BControl {
public:
    BColorControl(BPoint leftTop, color_control_layout layout, float cellSize, const char* name,
                  BMessage* message = nullptr);

    using BControl::SetValue;
    void SetValue(rgb_color color);
    /// Always opaque.
    rgb_color ValueAsColor() const;

    /// Channel 0 is red, 1 green and 2 blue.
    BRect RampFrame(int32 channel) const;

    void Draw(BRect updateRect) override;
    void MouseDown(BPoint where) override;
    void MouseMoved(BPoint where, uint32 transit, const BMessage* dragged) override;
    void MouseUp(BPoint where) override;
    void KeyDown(const char* bytes, int32 numBytes) override;

private:
    void DrawRamp(int32 channel);
    void PickAt(BPoint where);
    void Pick(int32 level);

    int32 m_channel = 0;
    bool m_dragging = false;
};
