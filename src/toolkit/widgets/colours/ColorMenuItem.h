/*
 * Declares a menu item that shows a colour, which callers read back from the chosen item.
 */
#pragma once

#include "platform/interface/menus/BMenuItem.h"
#include "platform/support/Color.h"

/// A menu item that is a swatch.
class ColorMenuItem : public BMenuItem {
public:
    // `LibColorMenu` takes its cell size from this, so a change here resizes the whole matrix.
    static constexpr float kSize = 9;

    explicit ColorMenuItem(rgb_color color, BMessage* message = nullptr);
    /// White.
    explicit ColorMenuItem(BMenu* submenu);

    rgb_color Color() const { return m_color; }

protected:
    void GetContentSize(float* width, float* height) override;
    void DrawContent() override;

private:
    rgb_color m_color{255, 255, 255, 255};
};
