#pragma once

#include "platform/storage/FindDirectory.h"

class LibString;

struct LibStdDirName {
    int32 which;
    const char* name;
};

/// The display names of the standard folders, closed by a row whose name is null.
extern const LibStdDirName lib_be_dir_names[];

/// False, with the result untouched, when there is no such folder. Names compare with case.
bool LibGetStdDirName(directory_which which, LibString& name);
bool LibGetStdDirName(const char* name, directory_which& which);
bool LibStdDirNameExists(const char* name);
