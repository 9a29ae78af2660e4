#pragma once

#include "foundation/time/DateParser.h"
#include "foundation/time/DateTokens.h"

#include <ctime>
#include <span>

/// One attempt to read the tokens of a date text by one layout template.
class DateTemplateMatch {
public:
    static constexpr int kUnset = -1;

    struct Fields {
        int weekday = kUnset;
        int day = kUnset;
        int month = kUnset;
        int year = kUnset;
        int hour = kUnset;
        int minute = kUnset;
        int64 second = kUnset;
        int meridian = kNoMeridian;
        int zone = kNoZone;
        int offset = kNoZone;
        bool relative = false;
    };

    /// Both are borrowed.
    DateTemplateMatch(std::span<const DateToken> tokens, const tm& now);

    /// Nothing unless the template takes every token and the fields are valid. Call it once.
    [[nodiscard]] std::optional<Fields> Run(std::string_view layout);

private:
    [[nodiscard]] DateToken Peek(size_t ahead = 0) const;
    void Advance(size_t count = 1);
    bool Take(DateToken::Kind kind);
    template <typename Field>
    bool Take(DateToken::Kind kind, Field& field);

    bool TakeElement(char letter);
    bool TakeSign(bool minus);
    bool TakeZone();
    bool TakeRelative();
    bool TakeRelativeAmount();
    bool TakeRelativeWeekday();
    bool TakeRelativeClock();
    bool TakeDayWord();

    bool Complete();
    void ChooseDayFromWeekday();

    std::span<const DateToken> m_tokens;
    const tm& m_now;
    size_t m_position = 0;
    /// The sign of the next token was taken as a separator, which leaves a plain number.
    bool m_signTaken = false;
    Fields m_fields;
    int64 m_relativeSeconds = 0;
    int64 m_relativeMonths = 0;
};
