#pragma once

#include "foundation/time/LibDateTime.h"

class BEntry;
struct entry_ref;

// Time stamps in local time or in UTC; 1 January 1970 for an entry that does not exist.

LibDateTime LibCreationDate(const entry_ref& ref, bool local = true);
LibDateTime LibCreationDate(const char* path, bool local = true);
LibDateTime LibLastModifiedDate(const BEntry& entry, bool local = true);
LibDateTime LibLastModifiedDate(const char* path, bool local = true);
LibDateTime LibAccessedDate(const BEntry& entry, bool local = true);
