/*
 * Steps through UTF-8 text from its start to turn character positions into byte positions, where
 * the byte-based methods then cut.
 */
#include "foundation/text/LibString.h"

#include <bit>
#include <cstring>

namespace {

/// The byte index of a character, or of the final NUL when the text has too few.
int32 CharacterStart(const char* text, int64 character) {
    int64 index = 0;
    uint32 size = 0;
    for (; character > 0 && text[index]; --character)
        LibString::NextCharacter(text, index, size);
    return static_cast<int32>(index);
}

} // namespace

int32 LibString::CharCount() const {
    const char* text = String();
    int32 count = 0;
    uint32 size = 0;
    for (int64 index = 0; text[index]; ++count)
        NextCharacter(text, index, size);
    return count;
}

void LibString::CharToIndex(int32 index) {
    if (index >= 0)
        SetLength(CharacterStart(String(), int64{index} + 1));
}

void LibString::CharFromIndex(int32 index) {
    const int32 start = CharacterStart(String(), index);
    // Past the last character nothing is cut, whereas FromIndex would empty the string.
    if (start < Length())
        FromIndex(start);
}

void LibString::NextCharacter(const char* text, int64& index, uint32& size) {
    if (!text)
        return;
    const auto lead = static_cast<uint8>(text[index]);
    // 0xE2 shifted left by 2 is 0x88, which has one leading one: 2 + 1 = 3 bytes.
    const size_t announced = lead < 0x80 ? 1 : 2 + std::countl_one(static_cast<uint8>(lead << 2));
    // A character cut short by the NUL counts just the bytes it has.
    size = static_cast<uint32>(strnlen(text + index, announced));
    index += size;
}
