/*
 * Splits delimited text into records and quotes or unquotes single values. TakeRecord advances the
 * caller's view row by row; TakeRow cuts each row into fields by FieldLength, which decides
 * whether an opening quote encloses separators and line breaks. Rows are views into the caller's
 * text, so it must outlive them, while Fields hold copies. CountFields and GuessSeparator read the
 * first row that is not blank through the same functions.
 */
#include "translators/text/DelimitedText.h"

#include "foundation/text/Ascii.h"
#include "translators/ImportText.h"

#include <algorithm>

namespace delimited {
namespace {

constexpr char kQuote = '"';
constexpr size_t kNone = std::string_view::npos;

/// A file has one separator, but while it is being guessed either may end a field.
struct Separators {
    char one;
    char other = one;

    bool Has(char c) const { return c == one || c == other; }
};

using Row = std::vector<std::string_view>;

bool IsLineBreak(char c) {
    return c == '\n' || c == '\r';
}

/// For a text that opens with a quote. Doubled quotes do not close it.
size_t ClosingQuote(std::string_view text) {
    if (!text.starts_with(kQuote))
        return kNone;
    // In `"a""b",c` the quote at 2 is followed by another, so the search resumes at 4 and gives 5.
    // An unpaired quote gives kNone.
    size_t at = text.find(kQuote, 1);
    while (at != kNone && text.substr(at + 1).starts_with(kQuote))
        at = text.find(kQuote, at + 2);
    return at;
}

size_t FieldLength(std::string_view text, Separators separators) {
    const auto endFrom = [&](size_t at) {
        while (at < text.size() && !separators.Has(text[at]) && !IsLineBreak(text[at]))
            ++at;
        return at;
    };
    const size_t closing = ClosingQuote(text);
    if (closing == kNone)
        return endFrom(0);

    // A stray quote would otherwise pair up with one that opens a field of a later row.
    const size_t end = endFrom(closing + 1);
    // Blanks may follow the closing quote. With other text there, the quotes still hold if they
    // enclose no line break; else the opening one counts as plain text. Row `"x,1` before row
    // `"y",2` thus yields the field `"x`, not one that runs into the second row.
    const bool endsField = ascii::Trim(text.substr(closing + 1, end - closing - 1)).empty();
    return endsField || std::ranges::none_of(text.substr(0, closing), IsLineBreak) ? end
                                                                                   : endFrom(0);
}

void TakeRow(std::string_view& text, Separators separators, Row& row) {
    row.clear();
    while (true) {
        row.push_back(text.substr(0, FieldLength(text, separators)));
        text.remove_prefix(row.back().size());
        if (text.empty() || !separators.Has(text.front()))
            break;
        text.remove_prefix(1);
    }
    TakeLine(text);
}

/// Empty when all rows are blank.
Row FirstRow(std::string_view text, Separators separators) {
    const size_t firstMark = text.find_first_not_of(ascii::kSpaces);
    if (firstMark == kNone)
        return {};
    // Goes back to the start of the line, so that blanks before the first mark stay in the row.
    const size_t lineBreak = text.find_last_of("\r\n", firstMark);
    text.remove_prefix(lineBreak == kNone ? 0 : lineBreak + 1);
    Row row;
    TakeRow(text, separators, row);
    return row;
}

void TrimEnd(Fields& fields) {
    // Emptied fields stay in place, so the number of fields does not change.
    for (auto field = fields.rbegin(); field != fields.rend(); ++field) {
        field->resize(ascii::TrimEnd(*field).size());
        if (!field->empty())
            break;
    }
}

bool NeedsQuotes(std::string_view value, char separator) {
    // The reader trims the end of a row, which would take the blanks of its last values.
    return (!value.empty() && ascii::IsSpace(value.back())) ||
           std::ranges::any_of(
               value, [=](char c) { return c == separator || c == kQuote || IsLineBreak(c); });
}

std::string_view WithoutOuterQuotes(std::string_view field) {
    const size_t first = field.find_first_not_of(kQuote);
    if (first == kNone)
        return {};
    return field.substr(first, field.find_last_not_of(kQuote) - first + 1);
}

} // namespace

bool TakeRecord(std::string_view& text, char separator, int32 columns, Fields& fields) {
    fields.clear();
    if (columns < 1)
        return false;

    Row row;
    while (!text.empty()) {
        // Reads ahead on a copy: `text` moves on once the row is accepted, so a row that does not
        // fit opens the next record.
        std::string_view rest = text;
        TakeRow(rest, {separator}, row);
        if (row.size() > 1 || !ascii::Trim(row[0]).empty()) {
            // With a single column nothing tells a short row from a whole one.
            const bool fits = columns > 1 && std::ssize(fields) + std::ssize(row) - 1 <= columns;
            if (fields.empty())
                fields.emplace_back();
            else if (!fits)
                break;
            // The first part of a joined row continues the last field, hence the minus one above.
            // With 4 columns, `a,b` and `c,d` become a, bc, d: 2 + 2 - 1 = 3.
            fields.back() += row[0];
            fields.insert(fields.end(), row.begin() + 1, row.end());
        }
        text = rest;
    }
    // A lone field at the end of a text with several columns is dropped: the result is false,
    // though the text is used up.
    if (fields.size() == 1 && columns > 1 && text.empty())
        fields.clear();
    TrimEnd(fields);
    return !fields.empty();
}

int32 CountFields(std::string_view text, char separator) {
    return static_cast<int32>(FirstRow(text, {separator}).size());
}

char GuessSeparator(std::string_view text) {
    const int32 semicolons = CountFields(text, kSemicolon);
    if (semicolons > std::max(CountFields(text, kTab), CountFields(text, kComma)))
        return kSemicolon;
    const Row row = FirstRow(text, {kTab, kComma});
    // Splits at both separators and lets each one found vote. Two tabs and a comma give 1, hence
    // tab; a tie or a single field gives comma.
    int32 tabsAhead = 0;
    // The fields lie in the text, so each but the first follows its separator.
    for (size_t index = 1; index < row.size(); ++index)
        tabsAhead += row[index].data()[-1] == kTab ? 1 : -1;
    return tabsAhead > 0 ? kTab : kComma;
}

std::string Quote(std::string_view value, char separator, bool always) {
    if (!always && !NeedsQuotes(value, separator))
        return std::string(value);
    std::string field(1, kQuote);
    for (const char c : value)
        field.append(c == kQuote ? 2 : 1, c);
    return field += kQuote;
}

std::string Unquote(std::string_view field, char separator, bool always) {
    if (field.empty() || ClosingQuote(field) != field.size() - 1)
        return std::string(always ? WithoutOuterQuotes(field) : field);

    const std::string_view inner = field.substr(1, field.size() - 2);
    if (!always && !NeedsQuotes(inner, separator))
        return std::string(field);
    std::string value;
    for (size_t at = 0; at < inner.size(); ++at) {
        // Skips the first of two quotes, and the CR of a CRLF, which leaves a plain LF. Quotes in
        // here come in pairs, as ClosingQuote found none closing earlier, so `at` stays in range.
        if (inner[at] == kQuote || inner.substr(at, 2) == "\r\n")
            ++at;
        value += inner[at];
    }
    return value;
}

} // namespace delimited
