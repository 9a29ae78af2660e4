#pragma once

#include "platform/support/Types.h"

#include <memory>

class BBitmap;
class BNode;
class BResources;

enum icon_size { B_MINI_ICON = 16, B_LARGE_ICON = 32 };

/// The resource, which is SVG source or a flattened bitmap archive, as a new bitmap. Null when it
/// is missing or damaged. A process decodes each picture once.
std::unique_ptr<BBitmap> LoadBitmapResource(const BResources& resources, type_code type,
                                            const char* name);

// These fill `icon`, whatever its bounds and colour space, and leave it alone when they fail.

/// A null path is the running program.
status_t GetProgramIcon(const char* path, BBitmap* icon, icon_size size);
/// A program's own icon, else that of the file's type, else the generic one.
status_t GetFileIcon(const BNode& node, BBitmap* icon, icon_size size);
