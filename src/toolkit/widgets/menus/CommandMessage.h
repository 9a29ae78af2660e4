#pragma once

#include "platform/app/BMessage.h"

/// A new message for a menu item to take over; null for command 0, which means "post nothing".
[[nodiscard]] inline BMessage* NewCommandMessage(uint32 command) {
    return command != 0 ? new BMessage(command) : nullptr;
}
