#pragma once

#include "platform/support/Types.h"

/// The letter case that an entry forces on what is typed. The values are stored in table layouts.
enum FormattedCase : int32 {
    kCaseAsTyped,
    kCaseUpper,
    kCaseCapitalizeFirst,
    kCaseCapitalizeWords,
    kCaseLower,
};
