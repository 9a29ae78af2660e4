/*
 * Converts between text and numbers with the C library's formatting and parsing. Floating-point
 * output goes through FormattedList and input through GetFloat64, and both hold a PlainLocale
 * while they call the library. IsNumeric decides first whether a text is a number; the decimal
 * getters parse only what it accepts and otherwise store 0.
 */
#include "foundation/text/Ascii.h"
#include "foundation/text/LibString.h"

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <utility>

namespace {

constexpr std::string_view kHexDigits = "0123456789ABCDEF";
constexpr int32 kDefaultPlaces = 6;

/// The display library adopts the user's locale, but stored numbers need '.' as their point.
class PlainLocale {
public:
    // uselocale switches the calling thread alone. The plain locale is made once and kept, and the
    // destructor puts back what was in force before, so these objects can be nested.
    PlainLocale() {
        static const locale_t plain = newlocale(LC_ALL_MASK, "C", nullptr);
        m_previous = uselocale(plain);
    }
    PlainLocale(const PlainLocale&) = delete;
    ~PlainLocale() { uselocale(m_previous); }

private:
    locale_t m_previous;
};

/// Saturates at 32 bits, then narrows.
template <typename Integer>
bool GetInteger(const LibString& text, Integer& value) {
    constexpr int64 kLowest = std::numeric_limits<int32>::min();
    // The upper limit is 4294967295 for uint32 and 2147483647 for the smaller types and int32, so
    // "5000000000" read as int32 gives 2147483647.
    constexpr int64 kHighest =
        std::max<int64>(std::numeric_limits<int32>::max(), std::numeric_limits<Integer>::max());
    const bool numeric = text.IsNumeric();
    // strtoll stops at the point: "12.9" gives 12.
    const int64 number = numeric ? std::strtoll(text, nullptr, 10) : 0;
    value = static_cast<Integer>(std::clamp(number, kLowest, kHighest));
    return numeric;
}

} // namespace

LibString& LibString::Formatted(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    FormattedList(format, arguments);
    va_end(arguments);
    return *this;
}

LibString& LibString::FormattedList(const char* format, va_list arguments) {
    const PlainLocale locale;
    char* text = nullptr;
    // The output is complete in its own memory before SetTo runs, so an argument may be this
    // string's own text. On failure the string is emptied.
    if (vasprintf(&text, format, arguments) < 0)
        return SetTo({});
    SetTo(text);
    std::free(text);
    return *this;
}

LibString LibString::Decimal(int64 value) {
    return std::to_string(value);
}

LibString& LibString::operator=(double value) {
    SetFloat64(value, kDefaultPlaces);
    return *this;
}

LibString& LibString::operator+=(double value) {
    LibString number;
    number = value;
    return *this += number;
}

void LibString::SetFloat64(double value, int32 places) {
    Formatted("%.*f", places, value);
}

bool LibString::IsNumeric() const {
    std::string_view text = View();
    // Just one sign is taken off, so "--5" fails at its second '-'.
    if (text.starts_with('-') || text.starts_with('+'))
        text.remove_prefix(1);
    return Count('.') <= 1 &&
           std::ranges::all_of(text, [](char c) { return c == '.' || ascii::IsDigit(c); });
}

bool LibString::GetInt8(int8& value) const {
    return GetInteger(*this, value);
}

bool LibString::GetUint8(uint8& value) const {
    return GetInteger(*this, value);
}

bool LibString::GetInt16(int16& value) const {
    return GetInteger(*this, value);
}

bool LibString::GetUint16(uint16& value) const {
    return GetInteger(*this, value);
}

bool LibString::GetInt32(int32& value) const {
    return GetInteger(*this, value);
}

bool LibString::GetUint32(uint32& value) const {
    return GetInteger(*this, value);
}

bool LibString::GetFloat32(float& value) const {
    double wide = 0;
    const bool numeric = GetFloat64(wide);
    value = static_cast<float>(wide);
    return numeric;
}

bool LibString::GetFloat64(double& value) const {
    const PlainLocale locale;
    const bool numeric = IsNumeric();
    // IsNumeric has ruled out what strtod would also take, such as "1e5", "inf" or "0x10".
    value = numeric ? std::strtod(String(), nullptr) : 0;
    return numeric;
}

uint8 LibString::GetHex() const {
    // "1F" gives 1 * 16 + 15 = 31.
    return Length() == 2 ? HexValue(String()[0]) * 16 + HexValue(String()[1]) : 0;
}

uint8 LibString::HexValue(char c) {
    const size_t value = kHexDigits.find(ascii::ToUpper(c));
    return value == std::string_view::npos ? 0 : static_cast<uint8>(value);
}

void LibString::SetHex(uint8 value) {
    // The array has no NUL, so its size is passed along; 10 gives "0A".
    const char digits[] = {kHexDigits[value / 16], kHexDigits[value % 16]};
    SetTo({digits, sizeof digits});
}
