#include "foundation/text/LibResult.h"

LibResult LibResult::Failure(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    LibString reason;
    reason.FormattedList(format, arguments);
    va_end(arguments);
    return LibResult(std::move(reason));
}
