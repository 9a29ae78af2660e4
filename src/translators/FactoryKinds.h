#pragma once

#include "platform/support/Types.h"

struct FormatContext;

// The kinds that a new data file's formats convert to are found by their names, since the uids of
// the built-in kinds differ from file to file. Each gives 0, which converts nothing, when the file
// has no kind of that name, when the name is null or when there is no context. They need the store
// lock.

uint32 AddressKindNamed(const FormatContext* context, const char* name);
uint32 PhoneKindNamed(const FormatContext* context, const char* name);
uint32 EmailKindNamed(const FormatContext* context, const char* name);
