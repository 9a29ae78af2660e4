#pragma once

#include "platform/interface/BView.h"
#include "platform/interface/controls/InheritedBackground.h"

/// A swatch, white at first. A click or the space bar opens the colour chooser that all swatches
/// share, and closing the chooser brings its colour back.
class LibColorButton : public BView {
public:
    LibColorButton(BPoint leftTop, const char* name);

    /// Neither posts the change command.
    void SetColor(rgb_color color, bool redraw = true);
    void SetColor(uint8 red, uint8 green, uint8 blue, bool redraw = true);
    rgb_color Color() const { return m_color; }
    /// Posted to the window when the user has chosen another colour; 0 posts nothing.
    void SetChangeCommand(uint32 command) { m_changeCommand = command; }

    void ShowChooser();
    /// Takes the chooser off the screen without applying its colour.
    static void HideChooser();

    void AttachedToWindow() override;
    void Draw(BRect updateRect) override;
    void MouseDown(BPoint where) override;
    void KeyDown(const char* bytes, int32 numBytes) override;
    void MakeFocus(bool focus = true) override;
    void WindowActivated(bool active) override;
    void MessageReceived(BMessage* message) override;

private:
    BPoint ChooserPosition(float chooserWidth) const;
    void TakeColor(const BMessage& message);

    rgb_color m_color{255, 255, 255, 255};
    uint32 m_changeCommand = 0;
    bool m_pressed = false;
    InheritedBackground m_background{*this};
};
