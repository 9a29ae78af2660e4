#pragma once

#include "platform/storage/BPath.h"

/// The standard folders. Each group is numbered without gaps from its first to its last
/// constant; those in between that the program never asks for by name have only a number.
enum directory_which : int32 {
    B_DESKTOP_DIRECTORY = 0,
    B_TRASH_DIRECTORY = 1,

    B_BEOS_DIRECTORY = 1000,
    B_BEOS_BIN_DIRECTORY = 1008,
    B_BEOS_SOUNDS_DIRECTORY = 1014,

    B_COMMON_DIRECTORY = 2000,
    B_COMMON_ETC_DIRECTORY = 2008,
    B_COMMON_TEMP_DIRECTORY = 2014,
    B_COMMON_SOUNDS_DIRECTORY = 2018,

    B_USER_DIRECTORY = 3000,
    B_USER_SETTINGS_DIRECTORY = 3006,
    B_USER_SOUNDS_DIRECTORY = 3011,

    B_APPS_DIRECTORY = 4000,
    B_PREFERENCES_DIRECTORY = 4001,
    B_UTILITIES_DIRECTORY = 4002,
};

/// Three folders exist whatever `create` says: the settings folder; the temporary folder,
/// which only the user can enter; and the etc folder, which is the user's own writable copy
/// of the installed one. $TIDEWATER_TOOL_DIR replaces the folder of the command-line tools.
status_t find_directory(directory_which which, BPath* path, bool create = false);

/// `name` in the folder where the platform keeps its own data for the user.
BPath UserDataPath(const char* name);
