#pragma once

#include "platform/support/Types.h"

#include <memory>
#include <string>

class BBitmap;

namespace DesktopIcons {

/// What the desktop's icon theme shows for a file type; null when it has nothing.
std::unique_ptr<BBitmap> ForType(const std::string& type, int32 size);

} // namespace DesktopIcons
