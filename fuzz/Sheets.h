#pragma once

#include "foundation/time/LibDate.h"
#include "platform/app/BMessage.h"

/// Half a sheet, with a cell of each of these kinds over the whole of it.
[[nodiscard]] BMessage SoundTemplate(std::initializer_list<int32> kinds);

/// Draws the first sheet with the open file's records, and throws it away.
void PrintSheet(const BMessage& layout, const LibDate& firstDay);
