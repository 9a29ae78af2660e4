#pragma once

#include "foundation/text/LibString.h"

class BMessage;
class SharedMapData;

/// The web address of the map for the request's "address", "city", "state", "zip" and "country".
[[nodiscard]] LibString MapLookupUrl(const SharedMapData& settings, const BMessage& request);
