#pragma once

#include <string>
#include <string_view>

/// The type that the desktop's shared database gives a file name; empty when it has none.
std::string SharedTypeForName(std::string_view name);
