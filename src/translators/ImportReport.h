#pragma once

#include "foundation/text/LibString.h"

/// What the user is told of a file that gave no record, or skipped some of what it holds; empty
/// when it gave every one. `kind` is the kind of the records that were sought.
LibString ImportReport(const char* fileName, uint32 kind, int32 read, int32 skipped);
