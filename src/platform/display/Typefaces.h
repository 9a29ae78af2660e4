#pragma once

#include "platform/interface/BFont.h"

#include <optional>
#include <vector>

class QFont;
class QString;

/// The installed font families and their measurements, for any thread.
namespace Typefaces {

inline constexpr uint16 kDefaultFamily = 0;
inline constexpr uint16 kFixedFamily = 1;

const std::vector<std::string>& Families();
std::optional<uint16> FindFamily(std::string_view name);

font_height Height(const BFont& font);
float Width(const BFont& font, std::string_view text);
/// Measures the letters of the text that no thread has measured yet in the font's family and
/// style. A thread that measures a letter first sets up the fonts for it, which takes long; a
/// window measures what it draws, so letters learnt beforehand spare its first drawing that.
void LearnLetters(const BFont& font, std::string_view text);
/// Draws the text out of sight on the calling thread, as a window at the screen's scale would.
void PrepareToDraw(const BFont& font, std::string_view text);
/// How far the text's glyphs reach above the baseline (`ascent`) and below it (`descent`), which
/// is less than the font's own for most texts.
font_height Ink(const BFont& font, std::string_view text);

/// The font at `dots` to the em, set up so that it advances exactly as `Width` says.
QFont NativeFont(const BFont& font, int dots);
/// Control characters, which have no picture, become blanks.
QString NativeText(std::string_view text);

} // namespace Typefaces
