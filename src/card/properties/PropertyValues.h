#pragma once

#include "foundation/text/LibString.h"
#include "foundation/time/LibDate.h"

#include <optional>

// Property values are texts in the user's formats. These take the store lock.

/// Nothing for a text that is empty or no date.
std::optional<LibDate> ReadPropertyDate(const LibString& text);
/// Falls back on the default format where the user's would read back as another day.
LibString WritePropertyDate(const LibDate& date);

/// 0 for a text that is no number.
double ReadPropertyNumber(const LibString& text);
LibString WritePropertyNumber(double number, int32 places);
