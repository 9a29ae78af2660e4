/*
 * Checks that locale formats for dates, times and numbers can read what they write. The date tests
 * build a format from an order string, in which D, M, Y and W stand for elements and other
 * characters are copied, then write a date and read it back across languages and forms. Further
 * tests cover text typed by hand, which may be in another order or language, and the fallbacks for
 * it. Archive tests send a changed format through a message and judge the restored one by its
 * output.
 */
#include "foundation/time/LibLocaleDateTime.h"
#include "foundation/time/qLocaleNumeric.h"
#include "platform/app/BMessage.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

using enum LibLocaleDate::ElementFormat;
using enum LibLocaleDate::LanguageType;

// Language and forms are plain integers so that loops can count through them and a test can pass a
// language outside the enumeration.
LibLocaleDate DateFormat(const char* order, int32 language = kEnglish, int32 month = kMedium,
                         int32 weekday = kMedium) {
    LibLocaleDate format;
    format.SetFormat(order);
    format.SetLanguage(LibLocaleDate::LanguageType(language));
    format.SetMonthFormat(LibLocaleDate::ElementFormat(month));
    format.SetWeekdayFormat(LibLocaleDate::ElementFormat(weekday));
    return format;
}

/// As an entry field reads its text.
LibDate Read(const LibLocaleDate& format, const char* text) {
    // Other languages go through English names first, as the reader is given English text.
    if (format.GetLanguage() == kEnglish)
        return format.GetDate(text);
    return format.GetDate(format.ConvertToEnglish(text));
}

void ExpectToReadBack(const LibLocaleDate& format) {
    // Each step changes month and weekday, and most days could be taken for a month.
    for (LibDate date : {LibDate(1, 1, 2001), LibDate(20, 1, 1899)}) {
        // Fourteen steps of 32 days lead from 1 January 2001 to 21 February 2002 and so touch
        // every month.
        for (int32 step = 0; step < 14; ++step, date += 32) {
            const LibString text = format.Format(date);
            ASSERT_EQ(Read(format, text), date) << text.String() << " by " << format.GetFormat();
        }
    }
}

TEST(LocaleDate, ReadsBackWhatItWroteInEveryLanguageAndOrder) {
    for (const char* order :
         {"D M Y", "M D, Y", "D/M/Y", "M/D/Y", "Y-M-D", "Y D M", "D.M.Y", "W, D M Y", "W M D Y",
          "M W D Y", "D. M Y (W)", "W-D-M-Y", "W, D de M de Y", "Y年M月D日 W"}) {
        for (int32 language = kEnglish; language <= kFinnish; ++language) {
            // Counts the nine pairs of month and weekday form: 5, for example, gives month form 5
            // / 3 = 1 and weekday form 5 % 3 = 2.
            for (int32 forms = 0; forms < 9; ++forms)
                ExpectToReadBack(DateFormat(order, language, forms / 3, forms % 3));
        }
    }
}

TEST(LocaleDate, ReadsBackElementsThatTouch) {
    for (const char* order : {"YMD", "DMY", "WDMY", "DM Y"}) {
        for (int32 month : {kShort, kMedium}) {
            LibLocaleDate format = DateFormat(order, kFrench, month);
            // Without separators only a fixed width tells the numbers apart; unpadded, "111" could
            // be 1 and 11 or 11 and 1.
            format.PadWithZeros(true);
            ExpectToReadBack(format);
        }
    }
}

// An element is written once: the second D yields nothing but leaves the spaces around it, and a
// small "d" is ordinary text. A language number outside the enumeration falls back to English.
TEST(LocaleDate, WritesEachElementInItsForm) {
    const std::pair<LibLocaleDate, const char*> cases[] = {
        {{}, "6 Feb 2001"},
        {DateFormat("W D M D d", kFrench, kMedium, kShort), "Ma 6 Fév  d"},
        {DateFormat("W M", kJapanese, kMedium, kShort), "火曜日 ２月"},
        {DateFormat("W M", 12, kLong, kLong), "Tuesday February"},
    };
    for (const auto& [format, expected] : cases)
        EXPECT_STREQ(format.Format(LibDate(6, 2, 2001)), expected);

    // The short month form is a number, which is what makes 05/01/09 possible.
    LibLocaleDate numeric = DateFormat("D/M/Y", kEnglish, kShort);
    numeric.PadWithZeros(true);
    numeric.SetYearFormat(kShort);
    EXPECT_STREQ(numeric.Format(LibDate(5, 1, 2009)), "05/01/09");
    EXPECT_STREQ(DateFormat("M", kFrench).AddMonth(7), "Juil");
}

// Text that does not fit the order goes to the general parser, and today's date stands in when
// that fails too. "5/7" lacks a year, so it becomes 7 May, month first. "5/7/99" lacks only the
// weekday and keeps the format's order, giving 5 July.
TEST(LocaleDate, FallsBackToTheParserAndThenToToday) {
    const LibDate today;
    const struct {
        const char* order;
        const char* text;
        LibDate expected;
    } cases[] = {
        {"M/D/Y", "13/05/2001", {13, 5, 2001}},
        {"D M Y", "7.5.2001", {7, 5, 2001}},
        {"D/M/Y", "5/7", {7, 5, today.GetYear()}},
        {"W, D/M/Y", "5/7/99", {5, 7, 1999}},
        {"D M Y", "May 7, 1900", {7, 5, 1900}},
        {"D M Y", "30 February 2001", today},
        {"D M Y", "", today},
    };
    for (const auto& [order, text, expected] : cases)
        EXPECT_EQ(DateFormat(order).GetDate(text), expected) << text;
}

// "Mar" can be a weekday or a month, and the rest of the text decides: beside "Fév" it is Tuesday,
// in "Mar 6 Mar" it is first one and then the other, and in Finnish it is November. French names
// are found even when the format is English. The small-letter "février" is left as typed.
TEST(LocaleDate, ConvertsNamesTypedInAnotherOrder) {
    const struct {
        int32 language;
        const char* text;
        const char* expected;
    } cases[] = {
        {kFrench, "Mar 7 Fév 2001", "Tuesday 7 February 2001"},
        {kEnglish, "Mar 7 Fév 2001", "Tuesday 7 February 2001"},
        {kSpanish, "Mar, 7 Ene 2001", "Tuesday, 7 January 2001"},
        {kItalian, "Mar 6 Mar 2001", "Tuesday 6 March 2001"},
        {kFinnish, "7 Mar", "7 November"},
        {kPortuguese, "Segunda-feira, 7 Maio", "Monday, 7 May"},
        {kFrench, "7 février 2001", "7 février 2001"},
    };
    for (const auto& [language, text, expected] : cases)
        EXPECT_STREQ(DateFormat("Y-M-D", language).ConvertToEnglish(text), expected);
}

// Punctuation that belonged to the weekday goes with it, such as the comma or the brackets, but
// its neighbours must not run together: "D W M Y" keeps one space between D and M.
TEST(LocaleDate, KeepsOneSeparatorWhereAnElementIsRemoved) {
    for (const char* order : {"W, D M Y", "D M Y (W)", "D W M Y", "DW M Y", "D M Y"}) {
        LibLocaleDate format = DateFormat(order);
        format.RemoveFormat('W');
        EXPECT_STREQ(format.GetFormat(), "D M Y") << order;
    }
}

// A word matches when it is a beginning of the label, so "Mär" and even "Mä" stand for "März",
// while "May" does not. Only the first match is swapped.
TEST(LocaleDate, SwapsTheFirstWordThatBeginsALabel) {
    const std::tuple<const char*, bool, const char*> cases[] = {
        {"3 Mär 2001", true, "3 March 2001"},
        {"Mä, März", true, "March, März"},
        {"3 May 2001", false, "3 May 2001"},
        {"", false, ""},
    };
    for (const auto& [text, swapped, expected] : cases) {
        LibString result(text);
        EXPECT_EQ(LibLocaleDate::SwapText(result, "März", "March"), swapped) << text;
        EXPECT_STREQ(result, expected) << text;
    }
}

// Hours 0 and 12 both show as 12 on the twelve-hour clock and differ only in the suffix. The
// 24-hour clock pads the hour to two digits.
TEST(LocaleTime, WritesBothClocks) {
    LibLocaleTime format;
    EXPECT_STREQ(format.Format({14, 5, 0}), "2:05 PM");
    EXPECT_STREQ(format.Format({0, 30, 0}), "12:30 AM");
    EXPECT_STREQ(format.Format({12, 0, 0}), "12:00 PM");
    format.Set24Clock(true);
    format.SetShowSeconds(true);
    EXPECT_STREQ(format.Format({9, 5, 7}), "09:05:07");
}

TEST(LocaleTime, HasASuffixWhileEitherHalfOfTheDayHasOne) {
    LibLocaleTime format;
    EXPECT_TRUE(format.Has12ClockSuffix());
    format.Set12ClockBeforeNoonSuffix("");
    EXPECT_TRUE(format.Has12ClockSuffix());
    format.Set12ClockAfterNoonSuffix("");
    EXPECT_FALSE(format.Has12ClockSuffix());
}

// A "p" is enough to mean afternoon, while 12 without a suffix is read as the hour after midnight.
// Colons, dots and surrounding spaces all separate fields.
TEST(LocaleTime, ReadsTypedText) {
    const std::pair<const char*, LibTime> cases[] = {
        {"10:30", {10, 30, 0}}, {"10:30p", {22, 30, 0}},  {"12:15", {0, 15, 0}},
        {"7 : 5", {7, 5, 0}},   {"9.45.30", {9, 45, 30}}, {"1234", {3, 0, 0}},
        {"none", {0, 0, 0}},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(LibLocaleTime().GetTime(text), expected) << text;
}

// Text for an entry has to stay unambiguous whatever the display settings hide. That includes
// suffixes that are empty, equal, blank or contained in one another, where the suffix alone cannot
// tell 2 from 14.
TEST(LocaleTime, ReadsBackWhatItWroteForAnEntryWithAnySuffixes) {
    const std::pair<const char*, const char*> suffixes[] = {
        {" AM", " PM"}, {" AM", ""}, {"", ""},     {" ap.", " ip."}, {" m", " pm"},
        {" pm", " m"},  {"", " "},   {" h", " h"}, {"午前", "午後"},
    };
    for (const auto& [before, after] : suffixes) {
        // The three bits switch the 24-hour clock, the suffix and the minutes; 5 means a 24-hour
        // clock with minutes and no suffix.
        for (int32 flags = 0; flags < 8; ++flags) {
            LibLocaleTime format;
            format.Set12ClockBeforeNoonSuffix(before);
            format.Set12ClockAfterNoonSuffix(after);
            format.Set24Clock(flags & 1);
            format.SetShowSuffix(flags & 2);
            format.SetShowMinutes(flags & 4);
            for (int32 hour : {0, 9, 12, 14}) {
                // Minutes are expected back even when the format hides them, so the entry text
                // must carry them anyway.
                const LibString text = format.FormatForEntry({hour, 5, 0});
                EXPECT_EQ(format.GetTime(text), LibTime(hour, 5, 0))
                    << text.String() << " with " << before << "," << after;
            }
        }
    }
}

TEST(LocaleDateTime, SurvivesItsArchive) {
    LibLocaleDateTime format(DateFormat("W D.M.Y", kGerman, kShort, kLong), {});
    format.PadWithZeros(true);
    format.SetSeperator(" um ");
    // Qualified because the combined format has its own separator, the text between date and time;
    // this one stands between hours and minutes.
    format.LibLocaleTime::SetSeperator('.');
    format.Set12ClockAfterNoonSuffix(" nm");
    BMessage message;
    format.Archive(message);

    LibLocaleDateTime restored;
    restored.Restore(message);
    // Padding applies to the date but not to the hour, which stays "2".
    EXPECT_STREQ(restored.Format({{7, 5, 2001}, {14, 5, 0}}), "Montag 07.05.2001 um 2.05 nm");
}

TEST(LocaleNumeric, WritesAndReadsGroupedNumbers) {
    qLocaleNumeric format;
    EXPECT_FLOAT_EQ(format.Format("1,234.5"), 1.5F);

    format.SetShowThousands(true);
    format.SetThousands('.');
    format.SetDecimal(',');
    BMessage message;
    format.Archive(message);
    // Wipes the settings first, so the results below can come only from the message.
    format.SetDefault();
    format.Restore(message);
    // Three digits after a minus sign must not gain a separator, and -0.05 must keep its sign
    // although its whole part is 0.
    for (const auto& [value, text] : {std::pair{1234567.5F, "1.234.567,50"},
                                      {-123.25F, "-123,25"},
                                      {-1234.5F, "-1.234,50"},
                                      {-0.05F, "-0,05"}}) {
        EXPECT_STREQ(format.Format(value), text);
        EXPECT_FLOAT_EQ(format.Format(text), value);
    }
    format.SetDecimalPlaces(0);
    // A float would round this to 123456792, so the exact digits show that integers are formatted
    // without passing through one.
    EXPECT_STREQ(format.Format(123456789), "123.456.789");
}

} // namespace
