#pragma once

#include "platform/support/Types.h"

class BInvoker;
class BMessage;
class BView;

/// Adds "when" and "source" and posts the report to the invoker's target, or else to the window.
status_t PostReport(BView& source, BInvoker& invoker, BMessage& report);

/// A field of the key or mouse message that the view's window is handling; 0 when there is none.
int32 InputField(const BView& view, const char* name);

/// Whether the view has the focus in the active window.
bool ShowsFocus(const BView& view);

/// The whole pixels that a line in the view's font needs.
float LineHeight(const BView& view);

/// The pause between two looks at the mouse while a button is held.
constexpr bigtime_t kMousePollInterval = 15'000;
