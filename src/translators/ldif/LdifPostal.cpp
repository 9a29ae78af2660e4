/*
 * Splits a postal address value at its "$" signs and tries to read the last line as city, state
 * and postal code. Read calls LinesOf first, then offers the last line to ReadCityLine, which
 * accepts it only if all three parts have the expected form. A line that is refused stays among
 * the streets, so no text is lost by a wrong guess.
 */
#include "translators/ldif/LdifPostal.h"

#include "foundation/text/Ascii.h"

#include <algorithm>

namespace {

bool IsDigit(char byte) {
    return byte >= '0' && byte <= '9';
}

bool IsLetter(char byte) {
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z');
}

/// "62701" or "62701-4321".
bool IsZipCode(std::string_view word) {
    // The size is tested first, so that word[5] exists when it is read.
    const bool hasFour = word.size() == 10 && word[5] == '-';
    if (word.size() != 5 && !hasFour)
        return false;
    return std::ranges::all_of(word.substr(0, 5), IsDigit) &&
           (!hasFour || std::ranges::all_of(word.substr(6), IsDigit));
}

/// "K1A 0B1", the two halves of a Canadian code, joined or not.
bool IsCanadianCode(std::string_view code) {
    std::string text(code);
    std::erase(text, ' ');
    // The limit of 7 on the original text allows one blank beside the six characters.
    if (text.size() != 6 || code.size() > 7)
        return false;
    for (size_t index = 0; index < text.size(); ++index) {
        if (index % 2 == 0 ? !IsLetter(text[index]) : !IsDigit(text[index]))
            return false;
    }
    return true;
}

/// "IL", "N.Y." or "New Hampshire": a few words of letters.
bool IsStateName(std::string_view text) {
    size_t words = 0;
    for (std::string_view rest = text; !rest.empty();) {
        const std::string_view word = rest.substr(0, rest.find(' '));
        if (word.empty() || !IsLetter(word.front()) ||
            !std::ranges::all_of(word, [](char byte) { return IsLetter(byte) || byte == '.'; }))
            return false;
        ++words;
        // The last word has no blank after it, so the step is capped: "Hampshire" has 9 characters
        // left, not 10.
        rest.remove_prefix(std::min(rest.size(), word.size() + 1));
    }
    return words >= 1 && words <= 3;
}

/// Splits "Springfield, IL 62701" into its three parts; false when the line is no such line.
bool ReadCityLine(std::string_view line, LdifPostal& postal) {
    const size_t comma = line.rfind(',');
    if (comma == line.npos)
        return false;
    const std::string_view city = ascii::Trim(line.substr(0, comma));
    std::string rest(ascii::Trim(line.substr(comma + 1)));
    // Blanks between the parts may be doubled, as on an envelope.
    while (rest.find("  ") != rest.npos)
        rest.erase(rest.find("  "), 1);
    const size_t lastBlank = rest.rfind(' ');
    if (lastBlank == rest.npos || !std::ranges::any_of(city, IsLetter))
        return false;
    size_t codeAt = lastBlank + 1;
    const std::string_view lastWord = std::string_view(rest).substr(codeAt);
    if (!IsZipCode(lastWord) && !IsCanadianCode(lastWord)) {
        // A Canadian code may span two words. In "ON K1A 0B1" the last word "0B1" is no code, so
        // the blank before it, at 2, moves codeAt to 3 and "K1A 0B1" is tested. `rest` is trimmed,
        // so lastBlank is at least 1 and the subtraction cannot wrap.
        const size_t before = rest.rfind(' ', lastBlank - 1);
        codeAt = before == rest.npos ? lastBlank + 1 : before + 1;
        if (before == rest.npos || !IsCanadianCode(std::string_view(rest).substr(codeAt)))
            return false;
    }
    const std::string_view state = ascii::Trim(std::string_view(rest).substr(0, codeAt));
    if (!IsStateName(state))
        return false;
    // Nothing is stored until every test has passed, so a refused line leaves `postal` as it was.
    postal.city = city;
    postal.state = state;
    postal.postalCode = rest.substr(codeAt);
    return true;
}

} // namespace

std::vector<std::string> LdifPostal::LinesOf(std::string_view value) {
    std::vector<std::string> lines;
    for (size_t from = 0; from <= value.size();) {
        const size_t end = std::min(value.find('$', from), value.size());
        std::string line(ascii::Trim(value.substr(from, end - from)));
        // Escapes are read after the split, so "\24" does not separate lines. It also goes before
        // "\5C", so that "\5C24" ends as the text "\24" and not as "$".
        for (const auto& [escape, byte] :
             {std::pair{"\\24", '$'}, {"\\5C", '\\'}, {"\\5c", '\\'}}) {
            for (size_t at = line.find(escape); at != line.npos; at = line.find(escape, at + 1))
                line.replace(at, 3, 1, byte);
        }
        if (!line.empty())
            lines.push_back(std::move(line));
        from = end + 1;
    }
    return lines;
}

LdifPostal LdifPostal::Read(std::string_view value) {
    LdifPostal postal;
    postal.streets = LinesOf(value);
    // ReadCityLine looks into the last street's own text, so that street may be removed only after
    // the parts are copied.
    if (!postal.streets.empty() && ReadCityLine(postal.streets.back(), postal))
        postal.streets.pop_back();
    return postal;
}
