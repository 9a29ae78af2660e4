#pragma once

#include <string>

#include "platform/app/BInvoker.h"
#include "platform/interface/BView.h"
#include "platform/interface/Theme.h"
#include "platform/interface/controls/InheritedBackground.h"

enum { B_CONTROL_OFF = 0, B_CONTROL_ON = 1 };

/// A view with a label and a value, which posts its message when the user operates it.
/// Without a target it posts to its window. It owns the message.
class BControl : public BView, public BInvoker {
public:
    BControl(BRect frame, const char* name, const char* label, BMessage* message,
             uint32 resizingMode, uint32 flags);

    virtual void SetLabel(const char* label);
    /// Never null.
    const char* Label() const { return m_label.c_str(); }

    /// Posts nothing.
    virtual void SetValue(int32 value);
    int32 Value() const { return m_value; }

    virtual void SetEnabled(bool enabled);
    bool IsEnabled() const { return m_enabled; }

    /// Posts a copy of the message with "when", "source" and "value".
    status_t Invoke(BMessage* message = nullptr) override;

    void AttachedToWindow() override;
    void MakeFocus(bool focus = true) override;
    void WindowActivated(bool active) override;
    void KeyDown(const char* bytes, int32 numBytes) override;

protected:
    /// What a click or the space bar does. Here it only posts the message.
    virtual void Operate();

    /// Shows the control pressed while the mouse button is held over it, and operates it when the
    /// button is released there.
    void TrackClick();
    theme::State LookState() const;

private:
    void SetPressed(bool pressed);

    std::string m_label;
    int32 m_value = B_CONTROL_OFF;
    bool m_enabled = true;
    bool m_navigableWhenEnabled = false;
    bool m_pressed = false;
    InheritedBackground m_background{*this};
};
