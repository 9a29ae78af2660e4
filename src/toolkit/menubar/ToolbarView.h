#pragma once

#include "platform/interface/BView.h"

/// A row of picture buttons, which post their commands to the window.
class ToolbarView : public BView {
public:
    explicit ToolbarView(BRect frame);

    /// The bits are 24 by 24 pixels of `B_CMAP8`. `disabledBits` may be null.
    void AddButton(const char* name, const void* offBits, const void* onBits, uint32 command,
                   bool gapBefore = false, const void* disabledBits = nullptr);
    void SetTip(const char* name, uint32 tipCommand, const char* text);

    void Enable(uint32 command) { SetButtonEnabled(command, true); }
    void Disable(uint32 command) { SetButtonEnabled(command, false); }
    void SetButtonEnabled(uint32 command, bool enabled);

    void Draw(BRect updateRect) override;

private:
    rgb_color m_darkEdge;
    rgb_color m_lightEdge;
};
