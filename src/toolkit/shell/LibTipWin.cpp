#include "toolkit/shell/LibTipWin.h"

#include "platform/support/BAutolock.h"
#include "toolkit/shell/LibTipString.h"

#include <cmath>

namespace {

constexpr float kOneLineHeight = 13;
constexpr BPoint kPadding(3, 2);

} // namespace

LibTipWin::LibTipWin()
    : LibWindow(BRect(0, 0, 100, kOneLineHeight), "LibTipWin", B_BORDERED_WINDOW_LOOK,
                B_FLOATING_APP_WINDOW_FEEL,
                B_NOT_MOVABLE | B_NOT_CLOSABLE | B_NOT_ZOOMABLE | B_NOT_MINIMIZABLE |
                    B_AVOID_FOCUS),
      m_text(new LibTipString(Bounds())) {
    SetPulseRate(0);
    AddChild(m_text);
}

void LibTipWin::SetText(const char* text, int32 width) {
    const BAutolock lock(this);
    m_text->SetText(text);
    if (width < 1) {
        ResizeTo(std::ceil(m_text->StringWidth(m_text->Text())) + kPadding.x, kOneLineHeight);
        return;
    }
    // The lines can be counted only once they wrap at the new width.
    ResizeTo(static_cast<float>(width) + kPadding.x, Bounds().Height());
    ResizeTo(Bounds().Width(),
             m_text->LineHeight() * static_cast<float>(m_text->CountLines()) + kPadding.y);
}

void LibTipWin::Hide() {
    SetPulseRate(0);
    LibWindow::Hide();
}

void LibTipWin::WindowActivated(bool active) {
    if (!active)
        Hide();
}
