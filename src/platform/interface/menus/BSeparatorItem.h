#pragma once

#include "platform/interface/menus/BMenuItem.h"

/// A dividing line in a column menu. Its label is empty and it is never enabled.
class BSeparatorItem : public BMenuItem {
public:
    BSeparatorItem();

    void SetEnabled(bool enabled) override;

protected:
    void GetContentSize(float* width, float* height) override;
    void Draw() override;
};
