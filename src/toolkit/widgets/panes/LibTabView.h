#pragma once

#include "platform/interface/controls/BTabView.h"

/// A tab view that tells its window which tab was chosen.
class LibTabView : public BTabView {
public:
    LibTabView(BRect frame, const char* name, button_width width = B_WIDTH_AS_USUAL,
               uint32 resizingMode = B_FOLLOW_ALL_SIDES);

    /// Every `Select` posts this command with "tab" (the index), even for the tab that is showing.
    /// 0 posts nothing.
    void SetTabSelection(uint32 command) { m_selectionCommand = command; }

    void Select(int32 index) override;

private:
    uint32 m_selectionCommand = 0;
};
