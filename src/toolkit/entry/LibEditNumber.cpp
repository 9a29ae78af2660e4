/*
 * Converts between an entry's text and an int or double. SetValue stores the number and prints it
 * with the entry's format; Value parses the text only when it differs from what the stored number
 * prints as. Validate does both, so the text is rewritten even when the value is outside the
 * limits.
 */
#include "toolkit/entry/LibEditNumber.h"

#include "foundation/text/Ascii.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

constexpr float kDigitWidth = 8.5F;

/// Reads as far as the text is a number, with '.' as the decimal point whatever the locale.
double LeadingNumber(std::string_view text) {
    // std::from_chars accepts neither leading blanks nor a plus sign, so both are removed first.
    text = ascii::TrimStart(text);
    if (text.starts_with('+'))
        text.remove_prefix(1);
    // Stays 0 when the text does not begin with a number or the number is out of range. Words such
    // as "inf" and "nan" do parse, and the check below turns them into 0.
    double number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return std::isfinite(number) ? number : 0;
}

} // namespace

template <typename T>
LibEditNumber<T>::LibEditNumber(BRect frame, const char* name, int32 digits, uint32 resizingMode)
    : LibEditFormattedEntry(frame, name, resizingMode) {
    SetMaxChars(digits, '8');
    DisallowCharacters();
    DisallowAllSymbols();
    SetAlignment(B_ALIGN_RIGHT);
    SetPopSpeicalChars(false);
}

template <typename T>
LibEditNumber<T>::LibEditNumber(BPoint leftTop, const char* name, int32 digits, uint32 resizingMode)
    : LibEditNumber(FrameAt(leftTop, std::ceil(kDigitWidth * static_cast<float>(digits))), name,
                    digits, resizingMode) {}

template <typename T>
void LibEditNumber<T>::SetMinMax(T minimum, T maximum) {
    m_minimum = minimum;
    m_maximum = maximum;
    if (minimum < 0)
        AllowChar('-');
}

template <typename T>
T LibEditNumber<T>::ToNumber(const char* text) {
    using Limits = std::numeric_limits<T>;
    // Clamped before the cast, because converting a double that does not fit an int is undefined.
    // For int, "3000000000" gives 2147483647 and "3.9" gives 3.
    return static_cast<T>(std::clamp<double>(LeadingNumber(text), Limits::lowest(), Limits::max()));
}

template <typename T>
LibString LibEditNumber<T>::ValueText() const {
    LibString text;
    return text.Formatted(Format(), m_value);
}

template <typename T>
void LibEditNumber<T>::SetValue(T value) {
    m_value = value;
    SetText(ValueText());
}

template <typename T>
T LibEditNumber<T>::Value() {
    // Text that still shows the value may show it rounded.
    if (ValueText() != Text())
        m_value = ToNumber(Text());
    return m_value;
}

template <typename T>
bool LibEditNumber<T>::Validate() {
    const T value = Value();
    SetValue(value);
    return value >= m_minimum && value <= m_maximum;
}

// The template bodies are in this file, so each type in use must be instantiated here.
template class LibEditNumber<int>;
template class LibEditNumber<double>;
