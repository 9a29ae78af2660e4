#pragma once

#include "platform/interface/menus/BMenuBar.h"

class BMenuField;

/// The part of a menu field that shows the choice: a bar whose one item opens the field's menu.
class MenuFieldButton : public BMenuBar {
public:
    MenuFieldButton(BRect frame, const BMenuField& field);

    /// Returns when the menu has closed.
    void Drop();

    void Draw(BRect updateRect) override;
    void MouseDown(BPoint where) override;

private:
    void SetPressed(bool pressed);

    const BMenuField& m_field;
    bool m_pressed = false;
};
