#pragma once

#include "platform/interface/menus/BMenu.h"

/// The 256 colours of the palette as a matrix of `ColorMenuItem`s. They carry no messages: read the
/// colour of the item that the pop-up returns.
class LibColorMenu : public BMenu {
public:
    explicit LibColorMenu(const char* name);
};
