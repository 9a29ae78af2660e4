#include "toolkit/shell/MessageBoxes.h"

#include "foundation/text/LibString.h"
#include "platform/interface/dialogs/BAlert.h"

#include <cstdarg>

namespace {

[[gnu::format(printf, 2, 0)]] BAlert* NewBox(alert_type type, const char* format,
                                             va_list arguments) {
    LibString text;
    text.FormattedList(format, arguments);
    auto* box = new BAlert("", text, "OK", nullptr, nullptr, B_WIDTH_AS_USUAL, type);
    box->SetShortcut(0, 'O');
    return box;
}

} // namespace

void LibError(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    NewBox(B_STOP_ALERT, format, arguments)->Go();
    va_end(arguments);
}

void LibWarning(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    NewBox(B_WARNING_ALERT, format, arguments)->Go();
    va_end(arguments);
}

void LibInfo(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    NewBox(B_INFO_ALERT, format, arguments)->Go();
    va_end(arguments);
}

void LibInfoNoWait(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    NewBox(B_INFO_ALERT, format, arguments)->Go(nullptr);
    va_end(arguments);
}
