#include "toolkit/shell/ToolTips.h"

#include "platform/app/BApplication.h"
#include "platform/app/BMessage.h"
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
