#pragma once

#include "foundation/text/LibString.h"

/// How a contact's number, e-mail address or address is labelled beside the others of its kind:
/// "Office" for the first, whose `index` is 0, and "Office (2)" for the second.
LibString KindLabel(const char* kindName, int32 index);
