#pragma once

#include "platform/support/Types.h"

/// A cursor for `BApplication::SetCursor` is this many bytes: its side (16), its depth (1), the row
/// and the column of its hot spot, then 32 bytes of image (1 is black) and 32 of mask (1 shows).
constexpr size_t kCursorDataSize = 68;

/// The desktop's ordinary pointer.
inline constexpr uint8 B_HAND_CURSOR[kCursorDataSize] = {0, 0};
/// The desktop's text cursor.
inline constexpr uint8 B_I_BEAM_CURSOR[kCursorDataSize] = {0, 1};
