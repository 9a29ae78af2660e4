#pragma once

#include "platform/interface/BView.h"

class BColorControl;

/// The colour chooser's content: the control, and the old colour above the new one. A click on the
/// old colour goes back to it.
class LibChooserView : public BView {
public:
    /// What the control posts to the window.
    static constexpr uint32 kColorChanged = 1000;

    explicit LibChooserView(BRect frame);

    /// Becomes both the old and the new colour.
    void SetColor(rgb_color color);
    rgb_color Color() const;

    void Draw(BRect updateRect) override;
    void MouseDown(BPoint where) override;

private:
    BColorControl* m_control;
    rgb_color m_initialColor{255, 255, 255, 255};
};
