#pragma once

#include "toolkit/shell/LibWindow.h"

/// The product's about box. Closing hides it.
class qAboutWindow : public LibWindow {
public:
    qAboutWindow();

    bool QuitRequested() override;
};
