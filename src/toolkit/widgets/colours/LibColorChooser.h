#pragma once

#include "toolkit/shell/LibWindow.h"

class LibChooserView;

/// From the chooser to its target, with "color" as `GColor::Pack` makes it.
constexpr uint32 MSG_COLOR_CHOSEN = 'ColC';

/// The window in which a colour is mixed. Its close box hides it and posts the colour to the
/// target: the target's window takes this window's lock, so never the other way round.
class LibColorChooser : public LibWindow {
public:
    explicit LibColorChooser(BHandler* target);

    /// These three lock the window. The target must be in a looper.
    void SetTarget(BHandler* target);
    void SetColor(rgb_color color);
    rgb_color Color();

    void MessageReceived(BMessage* message) override;
    bool QuitRequested() override;

private:
    LibChooserView* m_view;
    BMessenger m_target;
};
