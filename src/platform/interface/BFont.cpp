/*
 * Keeps a font as a family index, face bits and a size, and leaves every measurement to
 * `Typefaces`. Names become an index and bits in `SetFamilyAndStyle`, and become names again
 * through the same family list and style table that the free functions enumerate. `Truncated`
 * tries the cheap answers first, then a cache of the calling thread, and last `Cut`, which
 * searches for the longest text that fits.
 */
#include "platform/interface/BFont.h"

#include "platform/display/Typefaces.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <unordered_map>
#include <vector>

// A friend of `BFont`, as the constructor with family, face and size is private. The fonts are
// compile-time constants, so the pointers below are valid even while other static objects are
// being built.
struct SystemFonts {
    static constexpr BFont kPlain{};
    static constexpr BFont kBold{Typefaces::kDefaultFamily, B_BOLD_FACE, kPlain.m_size};
    static constexpr BFont kFixed{Typefaces::kFixedFamily, B_REGULAR_FACE, kPlain.m_size};
};

const BFont* const be_plain_font = &SystemFonts::kPlain;
const BFont* const be_bold_font = &SystemFonts::kBold;
const BFont* const be_fixed_font = &SystemFonts::kFixed;

namespace {

constexpr float kSmallestSize = 1;
constexpr float kLargestSize = 1000;
constexpr std::string_view kEllipsis = "…";
/// Enough for every title that a busy view of a month shortens, and few enough to cost little.
constexpr size_t kKeptTruncations = 1024;
// In bytes. Longer texts are cut afresh on each call, which bounds the memory that the keys take.
constexpr size_t kLongestKeptText = 256;

// Indexed by the bold and italic bits. A family that lacks a style gets it by slanting or
// thickening its regular one.
constexpr const char* kStyles[] = {"Regular", "Bold", "Italic", "Bold Italic"};
// Bold is 1 and italic is 2, so the mask is 3 and a masked face is an index from 0 to 3 into
// `kStyles`.
constexpr uint16 kStyleFaces = B_BOLD_FACE | B_ITALIC_FACE;

// Looks for words inside the name, whatever their case: "Bold Oblique" gives 1 | 2 = 3, and a name
// with none of the words gives 0, the regular style.
uint16 FaceOfStyle(const char* style) {
    const bool slanted = strcasestr(style, "italic") || strcasestr(style, "oblique");
    return (strcasestr(style, "bold") ? B_BOLD_FACE : 0) | (slanted ? B_ITALIC_FACE : 0);
}

// Taking a pointer to the whole array lets the compiler deduce its size. A longer name is cut to
// `size - 1` bytes and still gets its NUL.
template <size_t size>
void CopyName(char (*buffer)[size], const char* name) {
    if (buffer)
        std::snprintf(*buffer, size, "%s", name);
}

/// Where each character starts, and last the text's end.
std::vector<size_t> CharacterStarts(std::string_view text) {
    std::vector<size_t> starts;
    for (size_t at = 0; at < text.size(); ++at) {
        // UTF-8 continuation bytes have 10 as their top bits and start no character: "aé" is three
        // bytes and gives 0, 1, 3. Offset 0 counts even in malformed text, so the list begins with
        // 0.
        if (at == 0 || (text[at] & 0xc0) != 0x80)
            starts.push_back(at);
    }
    starts.push_back(text.size());
    return starts;
}

} // namespace

status_t BFont::SetFamilyAndStyle(const char* family, const char* style) {
    // The family is looked up before anything is assigned, so a failure leaves the style as it was
    // too.
    if (family) {
        const std::optional<uint16> index = Typefaces::FindFamily(family);
        if (!index)
            return B_NAME_NOT_FOUND;
        m_family = *index;
    }
    // Replaces the bold and italic bits and keeps the rest: bold with underscore (5) set to
    // "Italic" becomes 4 | 2 = 6.
    if (style)
        m_face = (m_face & ~kStyleFaces) | FaceOfStyle(style);
    return B_OK;
}

void BFont::GetFamilyAndStyle(font_family* family, font_style* style) const {
    CopyName(family, Typefaces::Families()[m_family].c_str());
    // The mask drops the underscore bit, which would index past the four names.
    CopyName(style, kStyles[m_face & kStyleFaces]);
}

// "Not a number" fails the comparison and gets the smallest size. 0.2 becomes 1, and 5000 becomes
// 1000.
void BFont::SetSize(float size) {
    // Sizes come from template files, so also "not a number" must end up in range.
    m_size = size >= kSmallestSize ? std::min(size, kLargestSize) : kSmallestSize;
}

void BFont::SetTo(const BFont& other, uint32 mask) {
    if (mask & B_FONT_FAMILY_AND_STYLE)
        m_family = other.m_family;
    // Bold and italic live in the face bits, so taking over the style means taking over the whole
    // face, underscore included.
    if (mask & (B_FONT_FAMILY_AND_STYLE | B_FONT_FACE))
        m_face = other.m_face;
    if (mask & B_FONT_SIZE)
        m_size = other.m_size;
    if (mask & B_FONT_ROTATION)
        m_rotation = other.m_rotation;
}

void BFont::GetHeight(font_height* height) const {
    *height = Typefaces::Height(*this);
}

float BFont::Width(std::string_view text) const {
    return text.empty() ? 0 : Typefaces::Width(*this, text);
}

float BFont::StringWidth(const char* text) const {
    return text ? Width(text) : 0;
}

float BFont::StringWidth(const char* text, int32 length) const {
    // The sign is tested before `length` turns into an unsigned count. `strnlen` reads no further
    // than `length` bytes, so the text needs no NUL.
    return text && length > 0 ? Width({text, strnlen(text, length)}) : 0;
}

void BFont::LearnLetters(std::string_view text) const {
    Typefaces::LearnLetters(*this, text);
}

void BFont::PrepareToDraw(std::string_view text) const {
    if (!text.empty())
        Typefaces::PrepareToDraw(*this, text);
}

std::string BFont::Truncated(std::string_view text, float width, uint32 mode) const {
    if (Width(text) <= width)
        return std::string(text);
    // `Cut` relies on this: the ellipsis alone must fit, as that is its smallest answer.
    if (Width(kEllipsis) > width)
        return {};

    // A calendar cuts the same titles to the same width in every cell, and each cut measures its
    // text many times. The widths of a face never change, so the key holds all that they depend on.
    if (text.size() > kLongestKeptText)
        return Cut(text, width, mode);
    // The numbers go in as raw bytes of fixed size and the text comes last, so different inputs
    // cannot run together into one key.
    std::string key(reinterpret_cast<const char*>(&m_family), sizeof m_family);
    key.append(reinterpret_cast<const char*>(&m_face), sizeof m_face);
    key.append(reinterpret_cast<const char*>(&m_size), sizeof m_size);
    key.append(reinterpret_cast<const char*>(&width), sizeof width);
    key.append(reinterpret_cast<const char*>(&mode), sizeof mode);
    key.append(text);
    // One map for each thread, so no lock is needed.
    thread_local std::unordered_map<std::string, std::string> cuts;
    if (const auto found = cuts.find(key); found != cuts.end())
        return found->second;
    // A full cache is dropped whole and fills again with what is in use now.
    if (cuts.size() >= kKeptTruncations)
        cuts.clear();
    return cuts.emplace(std::move(key), Cut(text, width, mode)).first->second;
}

std::string BFont::Cut(std::string_view text, float width, uint32 mode) const {
    const std::vector<size_t> starts = CharacterStarts(text);
    const size_t count = starts.size() - 1;
    const auto keeping = [&](size_t kept) {
        // `tail` is how many of the kept characters follow the ellipsis. Keeping 5 of "calendar"
        // in the middle mode gives a tail of 2 and a head of 3: "cal…ar".
        const size_t tail = mode == B_TRUNCATE_BEGINNING ? kept
                            : mode == B_TRUNCATE_MIDDLE  ? kept / 2
                                                         : 0;
        return std::string(text.substr(0, starts[kept - tail]))
            .append(kEllipsis)
            .append(text.substr(starts[count - tail]));
    };
    size_t fits = 0;
    size_t tooMany = count;
    // Halves the range while `fits` characters are known to fit and `tooMany` are known not to.
    // That works because widths add up, so keeping more is not narrower. If 6 of 10 fit, it tries
    // 5, 7 and 6, and stops at 6 and 7.
    while (tooMany - fits > 1) {
        const size_t middle = (fits + tooMany) / 2;
        (Width(keeping(middle)) <= width ? fits : tooMany) = middle;
    }
    return keeping(fits);
}

void BFont::GetTruncatedStrings(const char* const texts[], int32 count, uint32 mode, float width,
                                char* results[]) const {
    // A cut drops at least one byte and adds the three of the ellipsis, so with the NUL it needs
    // at most the text's length plus 3.
    for (int32 index = 0; index < count; ++index)
        std::strcpy(results[index], Truncated(texts[index], width, mode).c_str());
}

int32 count_font_families() {
    return static_cast<int32>(Typefaces::Families().size());
}

status_t get_font_family(int32 index, font_family* name) {
    if (index < 0 || index >= count_font_families())
        return B_BAD_INDEX;
    CopyName(name, Typefaces::Families()[index].c_str());
    return B_OK;
}

int32 count_font_styles(const char* family) {
    // Each known family offers the same four styles. Null or an unknown family has none, so
    // `get_font_style` then refuses every index.
    return family && Typefaces::FindFamily(family) ? std::ssize(kStyles) : 0;
}

status_t get_font_style(const char* family, int32 index, font_style* name) {
    if (index < 0 || index >= count_font_styles(family))
        return B_BAD_INDEX;
    CopyName(name, kStyles[index]);
    return B_OK;
}
