#pragma once

#include "platform/interface/menus/BMenuItem.h"

/// A menu item with a percentage bar behind its label.
class qBarMenuItem : public BMenuItem {
public:
    /// Command 0 gives the item no message.
    qBarMenuItem(const char* label, uint32 command, char shortcut = 0, uint32 modifiers = 0);
    qBarMenuItem(const char* label, BMessage* message, char shortcut = 0, uint32 modifiers = 0);

    /// The filled share of the bar, from 0 to 1.
    void SetPercent(float fraction) { m_percent = fraction; }
    float Percent() const { return m_percent; }

protected:
    void GetContentSize(float* width, float* height) override;
    void DrawContent() override;

private:
    float m_percent = 0.5f;
};
