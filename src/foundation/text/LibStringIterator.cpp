/*
 * Reads a text piece by piece from a position that each successful read moves on. Rest gives what
 * is still unread as a view into the text, and the reading methods hand out their piece of it.
 * Editing through the inherited methods does not adjust the position.
 */
#include "foundation/text/LibStringIterator.h"

#include "foundation/text/Ascii.h"

#include <algorithm>
#include <cstdio>

LibStringIterator& LibStringIterator::operator=(const char* text) {
    LibString::operator=(text);
    m_position = 0;
    return *this;
}

LibStringIterator& LibStringIterator::operator=(const LibString& text) {
    if (this != &text) {
        LibString::operator=(text);
        m_position = 0;
    }
    return *this;
}

bool LibStringIterator::GetNextField(char separator, LibString& field) {
    // Asked before TakeField moves the position: "a,,b," gives "a", "" and "b", then false.
    const bool found = !Rest().empty();
    field.SetTo(TakeField(separator));
    return found;
}

bool LibStringIterator::GetNextField(const char* separators, LibString& field) {
    const std::string_view rest = Rest();
    const size_t end = rest.find_first_of(separators);
    const bool found = end != std::string_view::npos;
    if (found)
        m_position += static_cast<int32>(end) + 1;
    field.SetTo(rest.substr(0, end));
    return found;
}

bool LibStringIterator::GetIndexField(char separator, int32 index, LibString& field) {
    Reset();
    if (index < 0)
        return false;
    // In "a,b,c" index 1 skips "a" and delivers "b", leaving the position at 4 for GetNextField to
    // go on.
    for (; index > 0 && !Rest().empty(); --index)
        TakeField(separator);
    return GetNextField(separator, field);
}

bool LibStringIterator::GetNextWord(LibString& word) {
    const std::string_view rest = ascii::TrimStart(Rest());
    const std::string_view found = rest.substr(0, rest.find_first_of(ascii::kSpaces));
    // Measured from the end, so that skipped spaces count too: the first word of "ab cd" leaves 3
    // bytes, and 5 - 3 = 2.
    m_position = Length() - static_cast<int32>(rest.size() - found.size());
    return !word.SetTo(found).IsEmpty();
}

void LibStringIterator::PrintToStream() const {
    LibString::PrintToStream();
    std::fprintf(stderr, "position %d\n", m_position);
}

std::string_view LibStringIterator::Rest() const {
    // Reset takes any number, and substr would throw for one beyond the end.
    return m_position < 0 || m_position > Length() ? "" : View().substr(m_position);
}

std::string_view LibStringIterator::TakeField(char separator) {
    const std::string_view rest = Rest();
    const std::string_view field = rest.substr(0, rest.find(separator));
    m_position += static_cast<int32>(std::min(field.size() + 1, rest.size()));
    return field;
}
