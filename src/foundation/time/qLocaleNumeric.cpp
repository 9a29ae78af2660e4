/*
 * Turns numbers into text with the chosen separators and back, and stores those settings in a
 * message. Writing starts from plain text with a point and then puts the separators in. Reading
 * splits the text at the decimal character, reads both parts as numbers and joins them.
 */
#include "foundation/time/qLocaleNumeric.h"

#include "foundation/time/DateText.h"
#include "platform/app/BMessage.h"

#include <cmath>
#include <cstdio>

using namespace date_text;

namespace {

constexpr size_t kGroupSize = 3;

bool ReadPart(std::string_view part, double& value) {
    return LibString(std::string(part).c_str()).GetFloat64(value);
}

} // namespace

LibString qLocaleNumeric::Format(double value) const {
    LibString plain;
    plain.SetFloat64(value, m_places);
    std::string text(View(plain));
    // Done before grouping, so that a thousands separator of '.' is not replaced as well.
    if (m_decimal != '\0')
        std::ranges::replace(text, '.', m_decimal);

    if (m_showThousands && m_thousands != '\0') {
        const size_t start = text.starts_with('-') ? 1 : 0;
        size_t digits = CountLeadingDigits(Slice(View(plain), start));
        // Works from the right, so an insertion does not shift the places still to come: 1234567
        // gets a separator at 4 and then at 1, giving 1,234,567.
        while (digits > kGroupSize) {
            digits -= kGroupSize;
            text.insert(start + digits, 1, m_thousands);
        }
    }
    return text.c_str();
}

float qLocaleNumeric::Format(const char* text) const {
    std::string number(View(text));
    if (m_showThousands)
        std::erase(number, m_thousands);

    const size_t point = std::min(number.find(m_decimal), number.size());
    const std::string_view wholeText = Slice(number, 0, point);
    const std::string_view fractionText = Slice(number, point + 1);

    double whole = 0;
    double fraction = 0;
    // A thousands character that this format does not write ends the whole part.
    if (!ReadPart(wholeText, whole))
        ReadPart(wholeText.substr(0, wholeText.find(m_thousands)), whole);
    ReadPart(fractionText, fraction);

    // The sign comes from the text, because a whole part of "-0" would lose it: "-0.5" gives 0 + 5
    // / 10, which is then negated.
    const double value = std::abs(whole) + fraction / std::pow(10.0, fractionText.size());
    return static_cast<float>(number.starts_with('-') ? -value : value);
}

void qLocaleNumeric::Archive(BMessage& message) const {
    message.AddBool("show_1000", m_showThousands);
    message.AddInt32("1000", m_thousands);
    message.AddInt32("dec", m_decimal);
    message.AddInt32("plcs", m_places);
}

void qLocaleNumeric::Restore(const BMessage& message) {
    m_showThousands = message.FindBool("show_1000");
    m_thousands = static_cast<char>(message.FindInt32("1000"));
    m_decimal = static_cast<char>(message.FindInt32("dec"));
    m_places = message.FindInt32("plcs");
}

void qLocaleNumeric::PrintToStream() const {
    fprintf(stderr, "qLocaleNumeric: show thousan %d, 1%c000%c00, plcs %d\n", m_showThousands,
            m_thousands, m_decimal, m_places);
}
