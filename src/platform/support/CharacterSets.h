#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The bytes, written in the named character set ("ISO-8859-2", "Shift_JIS"; any case), as UTF-8.
/// Nothing when the set is unknown or the bytes are not text of it. Latin-1 is read as code page
/// 1252, which the programs that name it mostly write.
std::optional<std::string> ConvertToUtf8(std::string_view bytes, std::string_view charset);
