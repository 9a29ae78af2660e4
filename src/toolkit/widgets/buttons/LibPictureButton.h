#pragma once

#include "foundation/text/LibString.h"
#include "platform/interface/controls/BPictureButton.h"

/// A button of exactly `width` by `height` pixels that shows a picture, with an optional tool tip.
/// Its label is its name. Note the order: behaviour, then resizing mode.
class LibPictureButton : public BPictureButton {
public:
    /// Draws a resource's picture on a button face; a null path means the program's own resources.
    LibPictureButton(BPoint leftTop, int32 width, int32 height, const char* name,
                     const char* imageName, uint32 command, uint32 behavior = B_ONE_STATE_BUTTON,
                     uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP,
                     const char* resourcePath = nullptr);
    /// Shows `B_CMAP8` pixels as they are, without a face. `disabledBits` may be null.
    LibPictureButton(BPoint leftTop, int32 width, int32 height, const char* name,
                     const void* offBits, const void* onBits, uint32 command,
                     const void* disabledBits, uint32 behavior, uint32 resizingMode);

    /// `code` is the command of the requests to the application, normally `MSG_SHOW_TIP`.
    void AddTip(uint32 code, const char* text);
    /// Empty when the button has none.
    const char* Tip() const { return m_tip.String(); }

    void MouseDown(BPoint where) override;
    void MouseMoved(BPoint where, uint32 transit, const BMessage* dragged) override;

protected:
    void RequestTip(bool show);

private:
    LibPictureButton(BRect frame, const char* name, uint32 command, uint32 behavior,
                     uint32 resizingMode);

    uint32 m_tipCode = 0;
    LibString m_tip;
};
