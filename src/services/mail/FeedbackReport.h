#pragma once

#include "foundation/text/LibString.h"

/// The body of a feedback mail: a description of the machine and of the product's programs.
[[nodiscard]] LibString FeedbackReport();
