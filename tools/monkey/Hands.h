#pragma once

#include "platform/interface/InterfaceConstants.h"
#include "platform/support/BRect.h"

#include <string>

/// The driver's gestures with fewer waits, or in haste with none, so that input arrives while the
/// program is still busy with what came before.
class Hands {
public:
    void SetHasty(bool hasty) { m_hasty = hasty; }
    /// Lets the program catch up, unless in haste.
    void Pause() const;

    void Click(BPoint where, uint32 buttons = B_PRIMARY_MOUSE_BUTTON, int clicks = 1) const;
    void Drag(BPoint from, BPoint to) const;
    void Press(char key) const { Type({key}); }
    void Type(const std::string& text) const;

private:
    bool m_hasty = false;
};
