#include "toolkit/shell/LibTipString.h"

#include "platform/interface/BWindow.h"
#include "toolkit/Colors.h"

namespace {

constexpr float kFontSize = 10;
constexpr float kIndent = 2;

} // namespace

LibTipString::LibTipString(BRect frame)
    : BTextView(frame, "text_view", BRect(kIndent, 1, frame.Width() - 2, frame.Height() - 1),
                B_FOLLOW_ALL_SIDES, B_WILL_DRAW | B_PULSE_NEEDED | B_FRAME_EVENTS) {
    SetViewColor(pale_yellow_color);
    BFont font(*be_plain_font);
    font.SetSize(kFontSize);
    SetFontAndColor(&font);
    MakeEditable(false);
    MakeSelectable(false);
}

void LibTipString::Pulse() {
    Window()->Hide();
}

void LibTipString::FrameResized(float width, float height) {
    const BPoint corner = TextRect().LeftTop();
    SetTextRect(BRect(corner, corner + BPoint(width - kIndent, height)));
}
