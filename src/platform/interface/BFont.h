#pragma once

#include "platform/support/Types.h"

#include <string>
#include <string_view>

inline constexpr int32 B_FONT_FAMILY_LENGTH = 63;
inline constexpr int32 B_FONT_STYLE_LENGTH = 63;
using font_family = char[B_FONT_FAMILY_LENGTH + 1];
using font_style = char[B_FONT_STYLE_LENGTH + 1];

struct font_height {
    float ascent = 0;
    float descent = 0;
    float leading = 0;
};

// Faces.
inline constexpr uint16 B_REGULAR_FACE = 0;
inline constexpr uint16 B_BOLD_FACE = 1;
inline constexpr uint16 B_ITALIC_FACE = 2;
inline constexpr uint16 B_UNDERSCORE_FACE = 4;

// Which properties to take over from another font.
inline constexpr uint32 B_FONT_FAMILY_AND_STYLE = 1;
inline constexpr uint32 B_FONT_SIZE = 2;
inline constexpr uint32 B_FONT_ROTATION = 4;
inline constexpr uint32 B_FONT_FACE = 8;
inline constexpr uint32 B_FONT_ALL = 15;

// Where a shortened text gets its ellipsis.
inline constexpr uint32 B_TRUNCATE_END = 0;
inline constexpr uint32 B_TRUNCATE_BEGINNING = 1;
inline constexpr uint32 B_TRUNCATE_MIDDLE = 2;

/// A small value. Its size is in pixels, which on paper are points. Any thread may measure, and
/// a text is as wide on paper as on the screen. Widths add up: there is no kerning.
class BFont {
public:
    /// The plain font.
    constexpr BFont() = default;
    constexpr BFont(const BFont* other) : BFont(other ? *other : BFont()) {}

    /// Null keeps that half. An unknown family changes nothing; an unknown style is the regular.
    status_t SetFamilyAndStyle(const char* family, const char* style);
    /// Either may be null.
    void GetFamilyAndStyle(font_family* family, font_style* style) const;
    uint16 FamilyIndex() const { return m_family; }

    void SetSize(float size);
    float Size() const { return m_size; }
    void SetFace(uint16 face) { m_face = face; }
    uint16 Face() const { return m_face; }
    /// Degrees, counter-clockwise.
    void SetRotation(float degrees) { m_rotation = degrees; }
    float Rotation() const { return m_rotation; }

    /// Takes over the `B_FONT_...` properties that `mask` names.
    void SetTo(const BFont& other, uint32 mask);

    void GetHeight(font_height* height) const;
    /// 0 for null. `length` is in bytes, and a NUL before it ends the text.
    float StringWidth(const char* text) const;
    float StringWidth(const char* text, int32 length) const;
    /// Measures the letters of the text that were never measured in this family and style, which
    /// sets up fonts for them on the calling thread. Measuring them later, on any thread, then
    /// sets up nothing: a window that draws a text measures it, and can be spared that.
    void LearnLetters(std::string_view text) const;
    /// Draws the text out of sight, which sets up on the calling thread the font at its size and
    /// the pictures of the text's letters, as a window's first drawing of them would. Fonts are not
    /// shared between threads, so only what a window draws on this thread is drawn sooner.
    void PrepareToDraw(std::string_view text) const;

    /// The text itself when it fits `width`, else as much as fits with an ellipsis.
    std::string Truncated(std::string_view text, float width, uint32 mode = B_TRUNCATE_END) const;
    /// Each result buffer holds its text's length plus 3 bytes.
    void GetTruncatedStrings(const char* const texts[], int32 count, uint32 mode, float width,
                             char* results[]) const;

    bool operator==(const BFont&) const = default;

private:
    /// As `Truncated`, for a text that does not fit but leaves room for the ellipsis.
    std::string Cut(std::string_view text, float width, uint32 mode) const;

    friend struct SystemFonts;

    constexpr BFont(uint16 family, uint16 face, float size)
        : m_family(family), m_face(face), m_size(size) {}

    float Width(std::string_view text) const;

    uint16 m_family = 0;
    uint16 m_face = B_REGULAR_FACE;
    float m_size = 10;
    float m_rotation = 0;
};

extern const BFont* const be_plain_font;
extern const BFont* const be_bold_font;
extern const BFont* const be_fixed_font;

/// The default family is the first, and the regular style each family's first.
int32 count_font_families();
status_t get_font_family(int32 index, font_family* name);
int32 count_font_styles(const char* family);
status_t get_font_style(const char* family, int32 index, font_style* name);
