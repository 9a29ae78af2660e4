#pragma once

#include "toolkit/shell/AnimateCursor.h"

/// A turning disc in place of the pointer, for the length of a scope.
class BusyCursor : public AnimateCursor {
public:
    BusyCursor();
    ~BusyCursor() override { Quit(); }
};
