/*
 * Helpers that controls share for sending their reports, reading the current input message, and
 * asking about focus and line height.
 */
#include "platform/interface/controls/ControlSupport.h"

#include <cmath>

#include "platform/app/BInvoker.h"
#include "platform/app/BMessage.h"
#include "platform/interface/BWindow.h"
#include "platform/support/Clock.h"

status_t PostReport(BView& source, BInvoker& invoker, BMessage& report) {
    report.AddInt64("when", system_time());
    report.AddPointer("source", &source);
    // The qualified call runs BInvoker's own Invoke even if the control overrides it. Without a
    // valid target the window receives the report, and a detached view gets B_BAD_VALUE.
    if (invoker.Messenger().IsValid())
        return invoker.BInvoker::Invoke(&report);
    BWindow* window = source.Window();
    return window ? window->PostMessage(&report, window) : B_BAD_VALUE;
}

int32 InputField(const BView& view, const char* name) {
    const BMessage* message = view.Window() ? view.Window()->CurrentMessage() : nullptr;
    return message ? message->FindInt32(name) : 0;
}

bool ShowsFocus(const BView& view) {
    return view.IsFocus() && view.Window()->IsActive();
}

float LineHeight(const BView& view) {
    font_height height;
    view.GetFontHeight(&height);
    // Ascent 9.3 and descent 2.4 give 12.
    return std::ceil(height.ascent + height.descent);
}
