#pragma once

#include "platform/app/BMessenger.h"
#include "platform/interface/InterfaceConstants.h"
#include "platform/support/BRect.h"
#include "platform/support/Color.h"

#include <string>
#include <vector>

/// Plays the person and the window manager of the offscreen display. What it does enters as Qt
/// events, where a real desktop's events enter. Points are on the screen.
namespace SimulatedDesktop {

void SetModifiers(uint32 modifiers);
/// Moves the pointer and then holds exactly these buttons.
void SetPointer(BPoint where, uint32 buttons);
/// Stands for the pause that keeps two clicks from being a double click.
void PauseBetweenClicks();
void TurnWheel(BPoint where, float notches);
/// To the active window. `character` is one UTF-8 character or the byte of a special key; for
/// `B_FUNCTION_KEY`, `key` tells which.
void SetKey(bool down, const std::string& character, int32 key = 0);
/// Drags files, or else text, in from another program and lets go.
void Drop(BPoint where, const std::vector<std::string>& paths, const std::string& text);
void ClickCloseBox(const BMessenger& window);
/// As by a click on its title.
void Activate(const BMessenger& window);

struct ShownWindow {
    BMessenger window;
    BRect frame;
    window_feel feel;
    bool active;
    /// By a modal window.
    bool blocked;
};
/// In the order in which they were shown. It waits for no window's lock.
std::vector<ShownWindow> Windows();

bool SavePicture(BRect area, const std::string& path);
rgb_color ColorAt(BPoint where);

} // namespace SimulatedDesktop
