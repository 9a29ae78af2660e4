#pragma once

#include "platform/app/BApplication.h"

#include <vector>

/// The pointer's shape over all of the program's windows.
class DesktopCursor final : public CursorDisplay {
public:
    static DesktopCursor& Get();

    void SetCursor(const void* cursor) override;
    void SetCursorHidden(bool hidden) override;
    void ObscureCursor() override;

    /// For the display thread.
    void PointerMoved();

private:
    void Apply() const;

    /// Empty for one of the desktop's own shapes.
    std::vector<uchar> m_image;
    bool m_textCursor = false;
    bool m_hidden = false;
    bool m_obscured = false;
};
