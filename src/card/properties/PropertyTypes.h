#pragma once

#include <array>

/// The names of the property types. A type's number is its index plus one.
inline constexpr std::array kPropertyTypeNames = {"Text", "Numeric", "Date",
                                                  "Time", "Boolean", "Choice"};
