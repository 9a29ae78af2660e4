#pragma once

#include "platform/storage/BPath.h"

/// `name` in the user's settings folder, which is made when it is missing.
BPath SettingsPath(const char* name);

/// `name` in the folder of the files that come with the program: tips, holidays and the manual.
BPath EtcPath(const char* name);
