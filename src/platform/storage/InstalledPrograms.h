#pragma once

#include "platform/storage/BPath.h"

inline constexpr char kPlannerSignature[] = "application/x-vnd.Quillforge-TidewaterPlanner";
inline constexpr char kAdminSignature[] = "application/x-vnd.Quillforge-TidewaterAdmin";
inline constexpr char kQuarrySignature[] = "application/x-vnd.Quillforge-Quarry";
inline constexpr char kCompanionSignature[] = "application/x-vnd.Quillforge-TidewaterZidovirOvr";

/// These stand for the installed servers, wherever those lie.
inline constexpr char kQuarryFixedPath[] = "/boot/home/config/etc/Quillforge/Quarry/Quarry";
inline constexpr char kCompanionFixedPath[] =
    "/boot/home/config/etc/Quillforge/TidewaterPlanner/TidewaterZidovirOerver";

namespace InstalledPrograms {

/// The executable of this process.
BPath Running();

/// Where the product's programs lie: $TIDEWATER_PROGRAM_DIR, else the "bin" folder that
/// holds, or stands next to, the running executable.
BPath Folder();

/// The executable for a signature: one of the product's programs, the stand-in for an outside
/// program, or the signature's application hint. Unset when there is none.
BPath Find(const char* signature);

/// The installed program for one of the servers' fixed paths; null for any other path.
/// Entries and nodes apply this by themselves.
const char* NameForFixedPath(const char* path);

} // namespace InstalledPrograms
