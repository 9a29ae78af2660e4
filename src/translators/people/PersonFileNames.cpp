#include "translators/people/PersonFileNames.h"

#include "foundation/text/Ascii.h"
#include "platform/storage/FileTypes.h"
#include "platform/support/Encoding.h"

#include <algorithm>

namespace {

/// Leaves room for a number.
constexpr size_t kLongestStem = B_FILE_NAME_LENGTH - 56;

std::string CleanLeaf(std::string_view name) {
    std::string leaf(ascii::Trim(name));
    size_t length = std::min(leaf.size(), kLongestStem);
    while (length > 0 && (leaf[length] & 0xC0) == 0x80)
        --length;
    leaf.resize(length);
    std::ranges::replace(leaf, '/', '-');
    std::ranges::replace_if(
        leaf, [](uint8 byte) { return byte < ' '; }, ' ');
    if (leaf.starts_with('.'))
        leaf[0] = '_';
    return leaf.empty() ? "Unnamed" : leaf;
}

bool MayBeWritten(const BPath& path) {
    const std::string type = FileTypeOf(path.Path());
    return type.empty() || type == kPersonType;
}

} // namespace

BPath PersonFileNames::Take(std::string_view fullName) {
    const std::string stem = CleanLeaf(fullName);
    for (int32& number = m_lastNumbers[AsciiLower(stem)];;) {
        const std::string leaf = ++number == 1 ? stem : stem + ' ' + std::to_string(number);
        BPath path(m_folder.Path(), leaf.c_str());
        if (m_taken.insert(AsciiLower(leaf)).second && MayBeWritten(path))
            return path;
    }
}
