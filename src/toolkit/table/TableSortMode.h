#pragma once

#include "platform/support/Types.h"

/// Saved layouts hold these numbers.
enum TableSortMode : int32 {
    TABLE_SORT_ASCENDING = 0,
    TABLE_SORT_DESCENDING = 1,
    TABLE_SORT_NONE = 2,
};
