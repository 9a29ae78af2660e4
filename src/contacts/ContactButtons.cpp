/*
 * Creates square picture buttons one below another in a parent view. The three public methods
 * differ only in picture and tip and pass through `Add`, which places a button at a remembered
 * position and then moves that position down, so the order of calls is the order on screen.
 */
#include "contacts/ContactButtons.h"

#include "toolkit/shell/ShellCommands.h"
#include "toolkit/widgets/buttons/LibPictureButton.h"

LibPictureButton* ContactButtons::AddPlus(const char* name, uint32 command) {
    return Add(name, command, "QF:ADD_IMAGE", "Add contact");
}

LibPictureButton* ContactButtons::AddMinus(const char* name, uint32 command) {
    return Add(name, command, "QF:REMOVE_IMAGE", "Remove selected contact");
}

LibPictureButton* ContactButtons::AddInfo(const char* name, uint32 command) {
    return Add(name, command, "QF:INFO_IMAGE", "Display information of contact");
}

LibPictureButton* ContactButtons::Add(const char* name, uint32 command, const char* image,
                                      const char* tip) {
    constexpr int32 kSize = 24;
    constexpr float kGap = 3;
    auto* button = new LibPictureButton(m_next, kSize, kSize, name, image, command,
                                        B_ONE_STATE_BUTTON, m_resizingMode);
    button->AddTip(MSG_SHOW_TIP, tip);
    m_parent.AddChild(button);
    // Only y moves, so the buttons keep one left edge; a bottom at 26 puts the next button at 29.
    m_next.y = button->Frame().bottom + kGap;
    return button;
}
