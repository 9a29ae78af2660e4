/*
 * Creates a picture button with a tip and hands it to the parent view.
 */
#include "calendar/views/NavigationButton.h"

#include "toolkit/shell/ShellCommands.h"
#include "toolkit/widgets/buttons/LibPictureButton.h"

BRect NavigationButton::AddTo(BView* parent, BPoint leftTop, uint32 command,
                              uint32 resizingMode) const {
    constexpr int32 kSize = 16;
    auto* button = new LibPictureButton(leftTop, kSize, kSize, name, image, command,
                                        B_ONE_STATE_BUTTON, resizingMode);
    button->AddTip(MSG_SHOW_TIP, tip);
    parent->AddChild(button);
    // Lets the caller place the next button beside this one.
    return button->Frame();
}
