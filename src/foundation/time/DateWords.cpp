/*
 * Classifies the words of a date text by two fixed tables. A word is first stripped of its dots
 * and plural "S", then looked up among the month and weekday names, which may be shortened, and
 * then among the other words, which must match in full. The kind and value of the row found go to
 * the caller; without a row both keep what the caller put there.
 */
#include "foundation/time/DateTokens.h"

namespace {

using enum DateToken::Kind;

struct DateWord {
    std::string_view text;
    DateToken::Kind kind;
    int32 value;
};

// Three letters are enough to tell all the names apart, as in "MAR" and "MAY". With fewer, "MA"
// would read as March, and an empty word as January.
constexpr size_t kShortestName = 3;

constexpr DateWord date_name_table[] = {
    {"JANUARY", Month, 1},     {"FEBRUARY", Month, 2},   {"MARCH", Month, 3},
    {"APRIL", Month, 4},       {"MAY", Month, 5},        {"JUNE", Month, 6},
    {"JULY", Month, 7},        {"AUGUST", Month, 8},     {"SEPTEMBER", Month, 9},
    {"OCTOBER", Month, 10},    {"NOVEMBER", Month, 11},  {"DECEMBER", Month, 12},
    {"SUNDAY", Weekday, 0},    {"MONDAY", Weekday, 1},   {"TUESDAY", Weekday, 2},
    {"WEDNESDAY", Weekday, 3}, {"THURSDAY", Weekday, 4}, {"FRIDAY", Weekday, 5},
    {"SATURDAY", Weekday, 6},
};

// "LAST", "THIS" and "NEXT" act as the signed numbers -1, 0 and 1. Years count in months, since
// their length in seconds varies. A daylight zone repeats the value of its standard zone: "EDT"
// holds 300 like "EST", five hours west. Short forms such as "MIN" and "SEC" need rows of their
// own, because nothing here matches by prefix.
constexpr DateWord date_word_table[] = {
    {"ST", OrdinalSuffix, 0},
    {"ND", OrdinalSuffix, 0},
    {"RD", OrdinalSuffix, 0},
    {"TH", OrdinalSuffix, 0},
    {"AM", Meridian, 0},
    {"PM", Meridian, 12},
    {"LAST", SignedNumber, -1},
    {"THIS", SignedNumber, 0},
    {"NEXT", SignedNumber, 1},
    {"TOMORROW", DayWord, 1},
    {"TODAY", DayWord, 0},
    {"YESTERDAY", DayWord, -1},
    {"YEAR", MonthsUnit, 12},
    {"MONTH", MonthsUnit, 1},
    {"WEEK", SecondsUnit, 604800},
    {"DAY", SecondsUnit, 86400},
    {"HOUR", SecondsUnit, 3600},
    {"MINUTE", SecondsUnit, 60},
    {"MIN", SecondsUnit, 60},
    {"SECOND", SecondsUnit, 1},
    {"SEC", SecondsUnit, 1},

    {"IDLW", Zone, 720},
    {"SST", Zone, 660},
    {"NT", Zone, 660},
    {"HST", Zone, 600},
    {"HAST", Zone, 600},
    {"CAT", Zone, 600},
    {"AHST", Zone, 600},
    {"YST", Zone, 540},
    {"AKST", Zone, 540},
    {"PST", Zone, 480},
    {"MST", Zone, 420},
    {"CST", Zone, 360},
    {"EST", Zone, 300},
    {"AST", Zone, 240},
    {"WST", Zone, 240},
    {"NST", Zone, 210},
    {"NFT", Zone, 210},
    {"GST", Zone, 180},
    {"FST", Zone, 120},
    {"AT", Zone, 120},
    {"GMT", Zone, 0},
    {"UT", Zone, 0},
    {"UTC", Zone, 0},
    {"CUT", Zone, 0},
    {"Z", Zone, 0},
    {"WET", Zone, 0},
    {"MEZ", Zone, -60},
    {"CET", Zone, -60},
    {"MET", Zone, -60},
    {"WAT", Zone, -60},
    {"MEWT", Zone, -60},
    {"SWT", Zone, -60},
    {"FWT", Zone, -60},
    {"EET", Zone, -120},
    {"IST", Zone, -120},
    {"MSK", Zone, -180},
    {"BT", Zone, -180},
    {"IT", Zone, -210},
    {"JT", Zone, -450},
    {"WAST", Zone, -480},
    {"HKT", Zone, -480},
    {"CCT", Zone, -480},
    {"JST", Zone, -540},
    {"KST", Zone, -540},
    {"CAST", Zone, -570},
    {"EAST", Zone, -600},
    {"NZST", Zone, -720},
    {"NZT", Zone, -720},
    {"IDLE", Zone, -720},

    {"HADT", DaylightZone, 600},
    {"HDT", DaylightZone, 600},
    {"YDT", DaylightZone, 540},
    {"AKDT", DaylightZone, 540},
    {"PDT", DaylightZone, 480},
    {"MDT", DaylightZone, 420},
    {"CDT", DaylightZone, 360},
    {"EDT", DaylightZone, 300},
    {"ADT", DaylightZone, 240},
    {"WDT", DaylightZone, 240},
    {"NDT", DaylightZone, 210},
    {"FDT", DaylightZone, 120},
    {"BST", DaylightZone, 0},
    {"CES", DaylightZone, -60},
    {"CEST", DaylightZone, -60},
    {"MEZT", DaylightZone, -60},
    {"MEST", DaylightZone, -60},
    {"DST", DaylightZone, -60},
    {"DDST", DaylightZone, -60},
    {"IDT", DaylightZone, -120},
    {"MSD", DaylightZone, -180},
    {"WADT", DaylightZone, -480},
    {"KDT", DaylightZone, -540},
    {"CADT", DaylightZone, -570},
    {"EADT", DaylightZone, -600},
    {"NZDT", DaylightZone, -720},
};

// Returns a row of the static tables, or null. The names come first: "MON" is Monday, while
// "MONTH" is no prefix of a name and falls through to the second table.
const DateWord* FindWord(std::string_view word) {
    if (word.size() >= kShortestName) {
        for (const DateWord& name : date_name_table) {
            if (name.text.starts_with(word))
                return &name;
        }
    }
    for (const DateWord& row : date_word_table) {
        if (row.text == word)
            return &row;
    }
    return nullptr;
}

} // namespace

void lookup_date_word(std::string& word, DateToken::Kind& kind, int32& value) {
    // The separator in "7.5.2001" arrives as the word "." and has to be caught before the dots are
    // erased, which would leave nothing to look up.
    if (word.starts_with('.')) {
        kind = Dot;
        value = 0;
        return;
    }
    std::erase(word, '.');
    // The dots are gone by now, so "SECS." loses its "S" too. "THIS" and "CES" are the table rows
    // that end in "S" themselves and would no longer match without it. "TUES" becomes "TUE", still
    // a prefix of its name.
    if (word.ends_with('S') && word != "THIS" && word != "CES")
        word.pop_back();
    if (const DateWord* found = FindWord(word)) {
        kind = found->kind;
        value = found->value;
    }
}
