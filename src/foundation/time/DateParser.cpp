#include "foundation/time/DateParser.h"

#include "foundation/time/DateTemplateMatch.h"
#include "foundation/time/DateText.h"
#include "foundation/time/LocalClock.h"

namespace {

constexpr size_t kLongestText = 32768;

/// The first layout that fits wins, so the order decides what an ambiguous text means.
///
/// A weekday, B month name or number, m month number, d day, Y and y year, H hour, M minute,
/// S second, p AM or PM, Z zone, T relative phrase; "-" also takes "/"; brackets are optional.
constexpr std::string_view g_dateformats[] = {
    "[A][,] B d[,] H:M:S [p] Y[,] [Z]",
    "[A][,] B d[,] [Y][,] H:M:S [p] [Z]",
    "[A][,] B d[,] [Y][,] H:M [p][,] [Z]",
    "[A][,] B d[,] [Y][,] H [p][,] [Z]",
    "[A][,] B d[,] H:M [p][,] [Y] [Z]",
    "[A][,] d B[,] [Y][,] H:M [p][,] [Z]",
    "[A][,] d B[,] [Y][,] H:M:S [p][,] [Z]",
    "[A][,] d B[,] H:M:S [Y][,] [p][,] [Z]",
    "[A][,] d B[,] H:M [Y][,] [p][,] [Z]",
    "d.m.y H:M:S [p] [Z]",
    "d.m.y H:M [p] [Z]",
    "d.m.y",
    "d.B.y",
    "d.B.Y",
    "[A][,] m-d-y[,] [H][:][M] [p]",
    "[A][,] m-d[,] H:M [p]",
    "[A][,] m-d[,] H[p]",
    "[A][,] m-d",
    "[A][,] B d[,] Y",
    "[A][,] H:M [p]",
    "[A][,] H [p]",
    "H:M [p][,] [A]",
    "H [p][,] [A]",
    "[A][,] B d[,] H:M:S [p] [Z] [Y]",
    "[A][,] B d[,] H:M [p] [Z] [Y]",
    "[A][,] d B [,] H:M:S [p] [Z] [Y]",
    "[A][,] d B [,] H:M [p] [Z] [Y]",
    "[A][,] d-B-Y H:M:S [p] [Z]",
    "[A][,] d-B-Y H:M [p] [Z]",
    "d B Y H:M:S [Z]",
    "d B Y H:M [Z]",
    "y-m-d",
    "d-m-y",
    "d-m-Y",
    "d-B-y",
    "d-B-Y",
    "y-m-d H:M:S [p] [Z]",
    "m-d-y H[p]",
    "m-d-y H:M[p]",
    "m-d-y H:M:S[p]",
    "y m d",
    "Y m d",
    "Y B d",
    "H[p] m-d-y",
    "H:M[p] m-d-y",
    "H:M:S[p] m-d-y",
    "A[,] H:M:S [p] [Z]",
    "A[,] H:M [p] [Z]",
    "H:M:S [p] [Z]",
    "H:M [p] [Z]",
    "A[,] [B] [d] [Y]",
    "A[,] [d] [B] [Y]",
    "B d[,][Y] H[p][,] [Z]",
    "B d[,] H[p]",
    "B d [,] H:M [p]",
    "d B [,][Y] H [p] [Z]",
    "d B [,] H:M [p]",
    "B d [,][Y]",
    "B d [,] H:M [p][,] [Y]",
    "B d [,] H [p][,] [Y]",
    "d B [,][Y]",
    "H[p] [,] B d",
    "H:M[p] [,] B d",
    "T [T][T][T][T][T]",
    "T H:M:S [p]",
    "T H:M [p]",
    "T H [p]",
    "H:M [p] T",
    "H [p] T",
    "H [p]",
};

std::optional<DateTemplateMatch::Fields> Parse(std::string_view text, int64 now) {
    if (text.size() > kLongestText)
        return std::nullopt;
    const auto tokens = TokenizeDate(text);
    if (!tokens)
        return std::nullopt;

    const tm localNow = now == kParseFromNow ? LibLocalNow() : LibBreakDownTime(now, true);
    for (std::string_view layout : g_dateformats) {
        if (auto fields = DateTemplateMatch(*tokens, localNow).Run(layout))
            return fields;
    }
    return std::nullopt;
}

} // namespace

int64 q_parsedate(const char* text, int64 now) {
    const auto f = Parse(date_text::View(text), now);
    if (!f)
        return kParseFailed;
    return date_fields_to_time(f->day, f->month, f->year, f->hour, f->minute, f->second,
                               f->meridian, f->zone, f->offset);
}

int q_parsedate(const char* text, int& month, int& day, int& year) {
    const auto fields = Parse(date_text::View(text), kParseFromNow);
    if (!fields)
        return kParseFailed;
    month = fields->month;
    day = fields->day;
    year = fields->year;
    return kParseSucceeded;
}

int q_parsedate_etc(const char* text, int64 now, int* flags, int& day, int& month, int& year,
                    int& hour, int& minute, int64& second, int& meridian, int& zone, int& offset) {
    const auto fields = Parse(date_text::View(text), now);
    if (flags)
        *flags = fields && fields->relative ? kParsedRelative : 0;
    if (!fields)
        return kParseFailed;
    day = fields->day;
    month = fields->month;
    year = fields->year;
    hour = fields->hour;
    minute = fields->minute;
    second = fields->second;
    meridian = fields->meridian;
    zone = fields->zone;
    offset = fields->offset;
    return kParseSucceeded;
}
