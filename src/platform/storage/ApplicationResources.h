#pragma once

#include "platform/storage/StorageDefs.h"

struct version_info {
    uint32 major = 0;
    uint32 middle = 0;
    uint32 minor = 0;

    /// 0 development, 1 alpha, 2 beta, 3 gamma, 4 golden master, 5 final.
    uint32 variety = 0;
    uint32 internal = 0;
    char short_info[64] = {};
    char long_info[256] = {};
};

/// Where a program's container keeps the facts about the program.
struct ApplicationResource {
    type_code type;
    int32 id;
    const char* name;
};

constexpr ApplicationResource kSignatureResource{'MIMS', 1, "BEOS:APP_SIG"};
constexpr ApplicationResource kProgramTypeResource{'MIMS', 2, "BEOS:TYPE"};
constexpr ApplicationResource kSupportedTypesResource{'MIML', 1, "BEOS:FILE_TYPES"};
constexpr ApplicationResource kVersionResource{'VERS', 1, "BEOS:APP_VERSION"};
constexpr ApplicationResource kLaunchFlagsResource{'FLAG', 1, "BEOS:APP_FLAGS"};
