/*
 * Cuts a date text into typed tokens in one pass from left to right, dropping blanks and
 * parenthesised comments. The first character of a piece picks its reader, and the readers move a
 * shared position past what they used. Words are upper-cased here and classified by
 * lookup_date_word; an unknown one stays an UnlistedWord. The tokenizer only views the text, which
 * has to outlive the run.
 */
#include "foundation/time/DateTokens.h"

#include "foundation/time/DateText.h"

using namespace date_text;

namespace {

using enum DateToken::Kind;

class Tokenizer {
public:
    explicit Tokenizer(std::string_view text) : m_text(text) {}

    std::optional<std::vector<DateToken>> Run() {
        while (m_position < m_text.size()) {
            const char c = Peek();
            if (IsSpace(c)) {
                ++m_position;
            } else if (c == '(') {
                if (!SkipComment())
                    return std::nullopt;
            } else if (c == '+' || c == '-') {
                ReadSigned();
            } else if (IsDigit(c)) {
                m_tokens.push_back({Number, ReadDigits()});
            } else if (IsAlpha(c) || c == '.') {
                ReadWord();
            } else {
                ReadSeparator();
            }
        }
        // A member is not moved implicitly; the explicit move avoids a copy and leaves the
        // tokenizer good for one run.
        return std::move(m_tokens);
    }

private:
    [[nodiscard]] char Peek(size_t ahead = 0) const {
        return m_position + ahead < m_text.size() ? m_text[m_position + ahead] : '\0';
    }

    // Comments nest, so "(a (b) c)" ends at the last parenthesis. The end of the text or a
    // carriage return before that fails the whole run.
    bool SkipComment() {
        int32 depth = 0;
        do {
            const char c = Peek();
            if (c == '\0' || c == '\r')
                return false;
            depth += (c == '(') - (c == ')');
            ++m_position;
        } while (depth > 0);
        return true;
    }

    int32 ReadDigits() {
        const std::string_view rest = m_text.substr(m_position);
        m_position += CountLeadingDigits(rest);
        return ReadNumber(rest);
    }

    void ReadSigned() {
        const bool minus = m_text[m_position++] == '-';
        // A second sign is dropped and the first one decides: "+-5" reads as 5.
        if (Peek() == '+' || Peek() == '-')
            ++m_position;
        if (!IsDigit(Peek())) {
            m_tokens.push_back({minus ? Dash : Plus});
            return;
        }
        // "2001-05-07" yields the number 2001 and the signed numbers -5 and -7, without a Dash.
        // The value stops at the largest int32, so negating it can't overflow.
        const int32 value = ReadDigits();
        m_tokens.push_back(
            {minus && value == 0 ? NegativeZero : SignedNumber, minus ? -value : value});
    }

    void ReadWord() {
        // In "7.May.2001" the dots are separators; in "Sept.7" the dot belongs to the name.
        const bool betweenDots =
            Peek() == '.' && IsAlpha(Peek(1)) && m_position > 0 && IsDigit(m_text[m_position - 1]);
        if (betweenDots) {
            m_tokens.push_back({Dot});
            ++m_position;
        }

        std::string word;
        for (; IsAlpha(Peek()) || Peek() == '.'; ++m_position) {
            // Leaves the second dot of "7.May.2001" to the next turn, which makes it a Dot; inside
            // the word it would be lost as a separator.
            if (betweenDots && Peek() == '.' && IsDigit(Peek(1)))
                break;
            word += ToUpper(Peek());
        }
        DateToken token{UnlistedWord};
        lookup_date_word(word, token.kind, token.value);
        m_tokens.push_back(token);
    }

    // A slash gives the same token as a bare minus, so "5/7" and "5 - 7" read alike.
    void ReadSeparator() {
        const char c = m_text[m_position++];
        if (c == ':')
            m_tokens.push_back({Colon});
        else if (c == '/')
            m_tokens.push_back({Dash});
        else if (c == ',')
            m_tokens.push_back({Comma});
        else
            m_tokens.push_back({OtherCharacter, c});
    }

    std::string_view m_text;
    size_t m_position = 0;
    std::vector<DateToken> m_tokens;
};

} // namespace

std::optional<std::vector<DateToken>> TokenizeDate(std::string_view text) {
    return Tokenizer(text).Run();
}
