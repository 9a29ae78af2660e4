/*
 * Keeps a list of named values and resolves entity references against it. Names are stored in
 * full, with '&' and ';', so Resolve can look a reference up as it is written. Numeric references
 * are converted without the list, but the predefined names resolve only after AddPredefined or an
 * equal Add.
 */
#include "foundation/xml/xmlEntities.h"

#include <algorithm>
#include <charconv>

namespace {

struct PredefinedEntity {
    const char* name;
    const char* value;
};

constexpr PredefinedEntity kPredefined[] = {
    {"&amp;", "&"}, {"&apos;", "'"}, {"&gt;", ">"}, {"&lt;", "<"}, {"&quot;", "\""},
};

constexpr uint32 kReplacementCharacter = 0xFFFD;

bool IsCharacter(uint32 code) {
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code > 0 && code <= 0x10FFFF && !surrogate;
}

// Writes one lead byte and up to three following bytes of six bits each. For 0xE9 one byte
// follows: 0xC0 | 3 gives 0xC3, then 0x80 | 0x29 gives 0xA9. The code must not exceed 0x10FFFF,
// which the caller sees to.
void AppendUtf8(uint32 code, LibString& text) {
    constexpr uint8 kLeadBits[] = {0x00, 0xC0, 0xE0, 0xF0};
    int following = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
    text += static_cast<char>(kLeadBits[following] | code >> (6 * following));
    while (following-- > 0)
        text += static_cast<char>(0x80 | (code >> (6 * following) & 0x3F));
}

/// `number` is what stands between "&#" and ";".
bool ResolveCharacter(std::string_view number, LibString& value) {
    const bool hexadecimal = number.starts_with('x');
    if (hexadecimal)
        number.remove_prefix(1);

    uint32 code = 0;
    const char* end = number.data() + number.size();
    // The empty check covers "&#;" and "&#x;", where from_chars would stop at the end without
    // having read a digit. Comparing the pointer refuses trailing characters, as in "12a".
    if (number.empty() ||
        std::from_chars(number.data(), end, code, hexadecimal ? 16 : 10).ptr != end)
        return false;
    if (hexadecimal)
        std::fputs("xmlEntities::Resolve: Resolbe HEX value\n", stderr);
    // A number too large for 32 bits leaves code at 0, so it becomes the replacement character, as
    // zero and surrogates do.
    AppendUtf8(IsCharacter(code) ? code : kReplacementCharacter, value);
    return true;
}

} // namespace

LibString xmlEntities::Escape(const char* text) {
    LibString escaped(text);
    // The ampersand comes first in the table, so no entity is escaped again.
    for (const PredefinedEntity& entity : kPredefined)
        escaped.ReplaceAll(entity.value, entity.name);
    return escaped;
}

// The name is expected in its full form, "&lt;" and not "lt".
bool xmlEntities::IsPredefined(const char* name) {
    return std::ranges::count(kPredefined, std::string_view(name), &PredefinedEntity::name) > 0;
}

void xmlEntities::AddPredefined() {
    for (const PredefinedEntity& entity : kPredefined)
        Add(entity.name, entity.value);
}

// The first definition of a name wins; later ones are ignored, so AddPredefined does not replace
// entries made before it.
void xmlEntities::Add(const char* name, const char* value) {
    if (!Find(name))
        Insert(new xmlAttribute(name, value));
}

bool xmlEntities::Resolve(const char* reference, LibString& value) const {
    // The value is empty after a failure. The reference must not point into it, because it is
    // cleared before the reference is read.
    value.Clear();
    const std::string_view text = reference;
    if (text.size() < 3)
        return false;
    if (text.front() != '&') {
        std::fputs("First character isn't &\n", stderr);
        return false;
    }
    if (text.back() != ';') {
        std::fputs("Last character isn't ;\n", stderr);
        return false;
    }
    if (text[1] == '#')
        return ResolveCharacter(text.substr(2, text.size() - 3), value);

    const xmlAttribute* entity = Find(reference);
    if (entity)
        value = entity->Value();
    return entity != nullptr;
}

void xmlEntities::PrintToStream(int32 level, FILE* stream) const {
    for (const xmlAttribute* entry : *this)
        entry->PrintToStream(level, stream);
}

// Searches from the front and returns the stored entry itself, or null when no name is equal.
const xmlAttribute* xmlEntities::Find(const char* name) const {
    for (const xmlAttribute* entry : *this) {
        if (entry->Name() == name)
            return entry;
    }
    return nullptr;
}
