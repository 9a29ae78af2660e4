/*
 * Converts between values and the text of XML documents. Writing goes through AppendEscaped, which
 * drops forbidden characters, escapes the reserved ones and then protects white space. The reading
 * functions accept missing elements and malformed text and return a default.
 */
#include "translators/xml/XmlValues.h"

#include "foundation/time/LibDateTime.h"
#include "foundation/xml/xmlElement.h"

#include <algorithm>
#include <iterator>

namespace xml_values {

namespace {

// The cast matters where char is signed: the bytes of UTF-8 letters would be negative there and
// count as control characters.
bool IsForbidden(char c) {
    return static_cast<uint8>(c) < ' ' && c != '\t' && c != '\n' && c != '\r';
}

// XML allows no other control characters, not even as references, and readers refuse a file that
// holds one. Nobody can see them, so they are left out; our reader still takes the references
// that earlier files hold.
std::string_view WithoutControls(std::string_view value, std::string& kept) {
    // Text with nothing to drop is returned without a copy. Otherwise the result points into
    // `kept`, which must outlive it.
    if (std::ranges::none_of(value, IsForbidden))
        return value;
    std::ranges::remove_copy_if(value, std::back_inserter(kept), IsForbidden);
    return kept;
}

void AppendEscaped(LibString& out, std::string_view value, bool keepInnerTabs) {
    std::string kept;
    // This has to come before the loop, or the ampersands of the references added there would be
    // escaped themselves.
    const LibString escaped = xmlEntities::Escape(LibString(WithoutControls(value, kept)));
    const std::string_view text = escaped.View();
    size_t copied = 0;
    for (size_t at = 0; at < text.size(); ++at) {
        const auto byte = static_cast<uint8>(text[at]);
        const bool isInner = at > 0 && at + 1 < text.size();
        // Visible characters and inner blanks stay in the pending run, which is copied only when a
        // reference interrupts it. " a b" becomes "&#32;a b": the first blank is at an end, the
        // second is not.
        if (byte > ' ' || (isInner && (byte == ' ' || (byte == '\t' && keepInnerTabs))))
            continue;
        out.Append(text.substr(copied, at - copied)).Append("&#") += static_cast<int32>(byte);
        out += ';';
        copied = at + 1;
    }
    out.Append(text.substr(copied));
}

} // namespace

LibString Escaped(const char* text) {
    LibString out;
    AppendEscaped(out, text ? text : "", false);
    return out;
}

LibString EscapedLines(const LibString& text) {
    LibString out;
    // Each line is escaped by itself, so blanks at the ends of every line are protected. "a", two
    // line feeds and "b" give two P elements between the letters.
    for (std::string_view rest = text.View();;) {
        const size_t end = rest.find('\n');
        AppendEscaped(out, rest.substr(0, end), true);
        if (end == rest.npos)
            return out;
        out += "<P/>";
        rest.remove_prefix(end + 1);
    }
}

LibString Spelt(const LibDateTime& moment) {
    LibString text;
    moment.GetIso8601(text);
    return text;
}

LibString TextOf(const xmlElement* element) {
    LibString text;
    if (element)
        element->GetText(text);
    return text;
}

LibString AttributeOf(const xmlElement* element, const char* name) {
    LibString value;
    if (element)
        element->GetAttributeByName(name, value);
    return value;
}

int32 NumberIn(const LibString& text) {
    // The 0 stands when GetInt32 finds no number to store.
    int32 number = 0;
    text.GetInt32(number);
    return number;
}

bool IsTrue(const LibString& text) {
    return text.BeginsWith("T");
}

LibDateTime MomentIn(const LibString& text, LibDateTime fallback) {
    fallback.SetIso8601(text);
    return fallback;
}

} // namespace xml_values
