#pragma once

#include <string>
#include <string_view>

/// Changes only A to Z, whatever the locale.
std::string AsciiLower(std::string_view text);

/// One line, padded with "=".
std::string EncodeBase64(std::string_view bytes);

/// Skips everything that is not a base64 digit.
std::string DecodeBase64(std::string_view text);

/// An "=" that two hexadecimal digits do not follow stands for itself. With `softBreaks`, an "="
/// at the end of a line joins the line to the next, as in the body of a mail.
std::string DecodeQuotedPrintable(std::string_view text, bool softBreaks = false);

enum class Utf16Order { kNone, kLittleEndian, kBigEndian };

/// Told by a byte-order mark or, as some programs write it without one, by the zero bytes of its
/// first characters.
Utf16Order Utf16OrderOf(std::string_view bytes);

/// Text in UTF-16 of either byte order (`Utf16OrderOf`) as UTF-8 without a mark; any other text
/// as it is. A lone surrogate becomes U+FFFD, an odd last byte is dropped.
std::string FromUtf16(std::string bytes);

/// Writes every byte as %XX, except ASCII letters, digits and those in `kept`.
std::string PercentEncode(std::string_view text, std::string_view kept);
