#pragma once

#include "foundation/text/LibString.h"

class LibDateTime;
class xmlElement;

/// How values are spelt in our XML documents.
namespace xml_values {

/// For element text and attributes alike. Besides the five reserved characters, what a reader would
/// drop is replaced too: tabs, line breaks, and a blank at either end. The other control characters
/// are left out, since XML allows them nowhere.
LibString Escaped(const char* text);
/// The same line by line, with an empty P element for each line feed. Tabs within a line stay.
LibString EscapedLines(const LibString& text);
LibString Spelt(const LibDateTime& moment);

constexpr const char* Spelt(bool value) {
    return value ? "TRUE" : "FALSE";
}

/// These resolve references. A null element or a missing attribute gives the empty text.
LibString TextOf(const xmlElement* element);
LibString AttributeOf(const xmlElement* element, const char* name);

/// 0 for a text that is no number.
int32 NumberIn(const LibString& text);
/// Only the capital T at the start counts.
bool IsTrue(const LibString& text);
/// `fallback` for a text that is no date and time.
LibDateTime MomentIn(const LibString& text, LibDateTime fallback);

} // namespace xml_values
