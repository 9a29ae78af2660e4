/*
 * Shows and hides tips by posting the same kind of message to the application, with a "show" flag
 * to tell the two apart; without an application object nothing is sent. Placing a tip is separate
 * arithmetic that posts nothing.
 */
#include "toolkit/shell/ToolTips.h"

#include "platform/app/BApplication.h"
#include "platform/app/BMessage.h"
#include "platform/interface/BScreen.h"
#include "toolkit/shell/ShellCommands.h"

void LibShowTip(const char* text, BPoint screenPoint, const TipOptions& options) {
    BMessage request(MSG_SHOW_TIP);
    request.AddBool("show", true);
    request.AddString("tip", text);
    request.AddPoint("loc", screenPoint);
    request.AddInt32("width", options.width);
    request.AddInt16("sdelay", options.startDelay);
    request.AddInt16("edelay", options.endDelay);
    if (be_app)
        be_app->PostMessage(&request);
}

void LibHideTip() {
    BMessage request(MSG_SHOW_TIP);
    request.AddBool("show", false);
    if (be_app)
        be_app->PostMessage(&request);
}

BPoint LibTipPlace(BPoint wanted, BRect bounds) {
    constexpr float kMargin = 2;
    constexpr float kPointerRoom = 28;
    // The furthest top-left corner that keeps the whole tip on the screen, less the margin.
    const BPoint last = BScreen().Frame().InsetByCopy(kMargin, kMargin).RightBottom() -
                        BPoint(bounds.Width(), bounds.Height());
    BPoint place = wanted.x > last.x ? BPoint(last.x, wanted.y + kPointerRoom) : wanted;
    // With last.y at 1057, a height of 20 and a wanted y of 1060, the tip goes to 1060 - 20 - 28 =
    // 1012, so its bottom ends 28 above the wanted point.
    if (place.y > last.y)
        place.y = wanted.y - bounds.Height() - kPointerRoom;
    return place;
}
