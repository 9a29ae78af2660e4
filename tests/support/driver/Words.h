#pragma once

#include "platform/support/BPoint.h"
#include "platform/support/BRect.h"
#include "platform/support/Color.h"

#include <string>
#include <string_view>

/// How the descriptions of windows and printed sheets write places, colours and texts.
namespace driver::words {

/// Writes a coordinate as the description at hand rounds it.
using NumberWords = std::string (*)(float value);

std::string Point(BPoint point, NumberWords number);
std::string Rect(BRect rect, NumberWords number);
/// "#rrggbb", with the alpha after it unless the colour is opaque.
std::string Color(rgb_color color);
/// The text in double quotes, with its line ends, tabs, quotes and backslashes escaped.
std::string Quoted(std::string_view text);

} // namespace driver::words
