#pragma once

#include "foundation/text/LibString.h"
#include "foundation/time/LibDate.h"

#include <optional>

class SharedDateData;
class SharedNumericData;

// Property values are texts in the user's formats. These take the store lock, which guards the
// settings.

/// Nothing for a text that is empty or no date.
std::optional<LibDate> ReadPropertyDate(const SharedDateData& settings, const LibString& text);
/// Falls back on the default format where the user's would read back as another day.
LibString WritePropertyDate(const SharedDateData& settings, const LibDate& date);

/// 0 for a text that is no number.
double ReadPropertyNumber(const SharedNumericData& settings, const LibString& text);
LibString WritePropertyNumber(const SharedNumericData& settings, double number, int32 places);
