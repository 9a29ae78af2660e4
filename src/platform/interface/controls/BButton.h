#pragma once

#include "platform/interface/controls/BControl.h"

/// A push button. It keeps the frame that it is given.
class BButton : public BControl {
public:
    BButton(BRect frame, const char* name, const char* label, BMessage* message,
            uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP,
            uint32 flags = B_WILL_DRAW | B_NAVIGABLE);

    /// The default button is the one that Enter presses. May be called before the button is
    /// attached.
    virtual void MakeDefault(bool isDefault);
    bool IsDefault() const;

    void AttachedToWindow() override;
    void DetachedFromWindow() override;
    void Draw(BRect updateRect) override;
    void MouseDown(BPoint where) override;
    void KeyDown(const char* bytes, int32 numBytes) override;
    /// Enter presses the button that has the focus, in place of the default button.
    bool TakesEnterKey() const override { return true; }
    void GetPreferredSize(float* width, float* height) override;

private:
    bool m_defaultWhenAttached = false;
};
