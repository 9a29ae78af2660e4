#pragma once

#include "platform/support/Types.h"

/// The status that stands for an `errno` value; `B_ERROR` when none is closer.
status_t StatusFromErrno(int error);

/// A short description for an error box, such as "No space left on device".
const char* StatusText(status_t status);
