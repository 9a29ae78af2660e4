/*
 * Shows a link whose colour follows the mouse: blue at rest, red while pressed, magenta once
 * clicked. A press is tracked inside `MouseDown` itself by polling, so the window's thread is busy
 * until the button is released or the pointer leaves. Only a release inside the view opens the
 * link, as a web page or a new e-mail depending on the kind.
 */
#include "toolkit/widgets/labels/WebLinkStringView.h"

#include "platform/device/OutsidePrograms.h"
#include "platform/interface/controls/ControlSupport.h"
#include "platform/support/Threads.h"
#include "toolkit/Colors.h"
#include "toolkit/shell/Launchers.h"

namespace {

constexpr rgb_color kRestColor = blue_color;
constexpr rgb_color kPressedColor = red_color;
constexpr rgb_color kVisitedColor{255, 0, 255};
constexpr bigtime_t kPollInterval = 20'000;

} // namespace

WebLinkStringView::WebLinkStringView(BRect frame, const char* name, const char* text,
                                     const char* link, int kind, int32 fontSize,
                                     uint32 resizingMode, uint32 flags)
    : BStringView(frame, name, text, resizingMode, flags), m_kind(kind), m_link(link) {
    SetHighColor(kRestColor);
    SetFontSize(static_cast<float>(fontSize));
}

void WebLinkStringView::SetValue(const char* text, const char* link) {
    SetText(text);
    if (link)
        m_link = link;
    SetLinkColor(kRestColor);
}

void WebLinkStringView::MouseDown(BPoint where) {
    SetLinkColor(kPressedColor);
    const bool clicked = TrackPress(where);
    // The final colour is set before the link is opened, so it does not wait for the launch.
    SetLinkColor(clicked ? kVisitedColor : kRestColor);
    if (clicked)
        OpenLink();
}

bool WebLinkStringView::TrackPress(BPoint where) {
    auto buttons = static_cast<uint32>(InputField(*this, "buttons"));
    // Leaving the view ends the loop at once, and coming back with the button still down does not
    // resume the press.
    while (buttons != 0 && Bounds().Contains(where)) {
        snooze(kPollInterval);
        GetMouse(&where, &buttons);
    }
    // The loop ends on a release or on leaving, so the last position tells which of them it was.
    return Bounds().Contains(where);
}

void WebLinkStringView::OpenLink() const {
    if (m_kind == kWeb)
        WebLinkTo(m_link);
    else
        EmailTo(m_link, nullptr, nullptr, kMailerSignature);
}

void WebLinkStringView::SetLinkColor(rgb_color color) {
    SetHighColor(color);
    Invalidate();
}
