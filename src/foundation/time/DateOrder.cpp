#include "foundation/time/DateOrder.h"

#include "foundation/time/DateLabels.h"
#include "foundation/time/DateParser.h"
#include "foundation/time/DateText.h"
#include "foundation/time/LibDate.h"
#include "foundation/time/TimeUnits.h"

using namespace date_text;

namespace date_order {
namespace {

constexpr std::string_view kElements = "DMWY";
constexpr size_t kShortestMonthName = 3;
constexpr size_t kShortestWeekdayName = 2;
constexpr size_t kLongestYear = 4;
constexpr size_t kNotFound = std::string_view::npos;

bool IsElement(char c) {
    return kElements.find(c) != kNotFound;
}

/// Backtracks over the possible lengths of each element, since they may touch ("YMD").
class Reader {
public:
    Reader(std::string_view text, const Shape& shape) : m_text(text), m_shape(shape) {
        m_reading.year = LibDate().GetYear();
    }

    std::optional<Reading> Run(std::string_view order) {
        return Match(m_text, order) ? std::optional(m_reading) : std::nullopt;
    }

private:
    bool Match(std::string_view text, std::string_view order) {
        for (; !order.empty() && !IsElement(order.front()); order.remove_prefix(1)) {
            if (IsSpace(order.front()))
                continue;
            text = TrimStart(text);
            if (!text.starts_with(order.front()))
                return false;
            text.remove_prefix(1);
        }
        text = TrimStart(text);
        if (order.empty())
            return text.empty() && IsValid();

        const std::string_view rest = order.substr(1);
        switch (order.front()) {
        case 'D':
            return MatchNumber(text, rest, m_reading.day);
        case 'M':
            m_reading.monthName = {};
            return MatchNumber(text, rest, m_reading.month) || MatchMonthName(text, rest);
        case 'W':
            return MatchName(text, rest, WeekdayLabels(m_shape.language), kShortestWeekdayName,
                             m_reading.weekdayName);
        default:
            return MatchYear(text, rest);
        }
    }

    static bool TouchesElement(std::string_view rest) {
        return !rest.empty() && IsElement(rest.front());
    }

    bool MatchNumber(std::string_view text, std::string_view rest, int32& field) {
        const size_t digits = CountLeadingDigits(text);
        for (size_t length : {size_t{2}, size_t{1}}) {
            if (length > digits || (length < digits && !TouchesElement(rest)))
                continue;
            field = ReadNumber(text.substr(0, length));
            if (Match(text.substr(length), rest))
                return true;
        }
        return false;
    }

    bool MatchYear(std::string_view text, std::string_view rest) {
        size_t length = CountLeadingDigits(text);
        if (TouchesElement(rest))
            length = std::min(length, m_shape.yearDigits);
        const bool followsDigit = m_text.data() != text.data() && IsDigit(*(text.data() - 1));
        if (length == 0 || length > kLongestYear || (followsDigit && length != m_shape.yearDigits))
            return false;
        m_reading.year = static_cast<int32>(
            date_calendar_year(date_written_year(ReadNumber(text.substr(0, length)))));
        return Match(text.substr(length), rest);
    }

    bool MatchMonthName(std::string_view text, std::string_view rest) {
        return MatchName(text, rest, MonthLabels(m_shape.language), kShortestMonthName,
                         m_reading.monthName);
    }

    bool MatchName(std::string_view text, std::string_view rest, DateLabels labels, size_t shortest,
                   Name& name) {
        const auto same = [this](char a, char b) {
            return m_shape.ignoreCase ? ToUpper(a) == ToUpper(b) : a == b;
        };
        for (size_t index = 0; index < labels.size(); ++index) {
            const auto common = std::ranges::mismatch(text, labels[index], same).in1 - text.begin();
            for (auto length = static_cast<size_t>(common); length >= shortest; --length) {
                name = {text.substr(0, length), index};
                if (Match(text.substr(length), rest))
                    return true;
            }
        }
        name = {};
        return false;
    }

    bool IsValid() {
        if (!m_reading.monthName.written.empty())
            m_reading.month = static_cast<int32>(m_reading.monthName.index) + 1;
        return m_reading.month >= 1 && m_reading.month <= time_units::kMonthsPerYear &&
               m_reading.day >= 1 &&
               m_reading.day <= LibDate::DaysInMonth(m_reading.month, m_reading.year);
    }

    std::string_view m_text;
    const Shape& m_shape;
    Reading m_reading;
};

} // namespace

std::string WithoutRepeats(std::string_view order) {
    std::string result;
    for (char c : order) {
        if (!IsElement(c) || result.find(c) == kNotFound)
            result += c;
    }
    return result;
}

std::string WithoutElement(std::string_view order, char letter) {
    const size_t position = order.find(letter);
    if (position == kNotFound)
        return std::string(order);

    const size_t previous = order.substr(0, position).find_last_of(kElements);
    const size_t next = order.find_first_of(kElements, position + 1);
    if (previous == kNotFound)
        return std::string(Slice(order, next));
    if (next == kNotFound)
        return std::string(order.substr(0, previous + 1));

    const bool hasSeparatorInFront = position > previous + 1;
    return std::string(order.substr(0, position))
        .append(order.substr(hasSeparatorInFront ? next : position + 1));
}

std::optional<Reading> Read(std::string_view text, const Shape& shape) {
    const std::string order = WithoutRepeats(shape.order);
    if (auto reading = Reader(text, shape).Run(order))
        return reading;
    return Reader(text, shape).Run(WithoutElement(order, 'W'));
}

} // namespace date_order
