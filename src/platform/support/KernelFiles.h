#pragma once

#include "platform/support/Types.h"

#include <string>
#include <vector>

/// The value in the first "key: value" line of a file under /proc; empty when there is none.
std::string ReadKernelValue(const std::string& path, std::string_view key);

/// The names in a folder, in no order and without "." and "..".
std::vector<std::string> ListNames(const std::string& folder);
