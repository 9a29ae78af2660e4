#pragma once

#include "platform/interface/BBitmap.h"
#include "platform/interface/menus/BMenuItem.h"

/// The first item of a menu bar, which shows the program's icon in place of its label.
class IconMenu : public BMenuItem {
public:
    explicit IconMenu(BMenu* submenu);

protected:
    void GetContentSize(float* width, float* height) override;
    void DrawContent() override;

private:
    std::unique_ptr<BBitmap> m_icon;
};
