/*
 * Reads dates from text and turns foreign month and weekday names into English ones. Both tasks
 * first try the text in this format's own shape, where the position tells what each part means,
 * and otherwise search more freely. GetDate knows English names only, so a text in another
 * language has to pass through ConvertToEnglish first. Names that were found are views into the
 * caller's text; Replace works out their positions from their addresses, so that text must stay
 * alive and unchanged until the result is built.
 */
#include "foundation/time/LibLocaleDate.h"

#include "foundation/time/DateLabels.h"
#include "foundation/time/DateOrder.h"
#include "foundation/time/DateParser.h"
#include "foundation/time/DateText.h"

#include <vector>

using namespace date_text;
using date_order::Name;

namespace {

using Words = std::vector<std::string_view>;
using LabelTable = DateLabels (*)(int32 language);

// Bytes outside ASCII count as letters, which keeps a UTF-8 word such as "März" in one piece.
bool IsWordByte(char c) {
    return IsAlpha(c) || !IsAscii(c);
}

size_t WordLength(std::string_view text) {
    // The only names with a hyphen, such as "Segunda-feira", are one word.
    for (std::string_view label : WeekdayLabels(LibLocaleDate::kPortuguese)) {
        if (label.find('-') != std::string_view::npos && text.starts_with(label))
            return label.size();
    }
    // Gives 0 when the text starts with a digit, blank or other separator.
    return static_cast<size_t>(std::ranges::find_if_not(text, IsWordByte) - text.begin());
}

Words SplitIntoWords(std::string_view text) {
    Words words;
    while (!text.empty()) {
        const size_t length = WordLength(text);
        if (length > 0)
            words.push_back(text.substr(0, length));
        // Removes at least one byte, so a separator is skipped and the loop always ends. "5 März
        // 2024" yields the single word "März".
        text.remove_prefix(std::max<size_t>(length, 1));
    }
    return words;
}

// A word matches when the label starts with it, so "Mar" finds "March" at index 2. Labels are the
// outer loop: when several could match, the earliest label wins, not the earliest word. Words must
// not be empty, as an empty one would match the first label.
Name FindName(const Words& words, DateLabels labels) {
    for (size_t index = 0; index < labels.size(); ++index) {
        for (std::string_view word : words) {
            if (labels[index].starts_with(word))
                return {word, index};
        }
    }
    // An empty `written` is how callers recognise that nothing was found.
    return {};
}

Name FindForeignName(const Words& words, LabelTable table, int32 firstLanguage) {
    Name name;
    if (firstLanguage != kEnglishLabels)
        name = FindName(words, table(firstLanguage));
    // Starts at 1 to pass over English, whose names need no translation. The loop stops at the
    // first language that has a match.
    for (int32 language = 1; language < kLabelLanguageCount && name.written.empty(); ++language)
        name = FindName(words, table(language));
    return name;
}

/// A word such as "Mar" may be a month or a weekday. It is the month only when no other word can
/// be, and of two such words the weekday comes first.
Name FindMonth(const Words& words, int32 language) {
    // In "Mar 5 Mars" the word "Mar" could be the weekday Mardi and is set aside, which leaves
    // "Mars" as the month.
    Words noWeekdays = words;
    std::erase_if(noWeekdays, [language](std::string_view word) {
        return !FindForeignName({word}, WeekdayLabels, language).written.empty();
    });
    const Name name = FindForeignName(noWeekdays, MonthLabels, language);
    if (!name.written.empty())
        return name;
    // Here only words that may also be weekdays could be months. Reversing them makes the later of
    // two equal words the month, so in "Mar 5 Mar" the second one is taken.
    return FindForeignName(Words(words.rbegin(), words.rend()), MonthLabels, language);
}

date_order::Reading FindNamesAnywhere(std::string_view text, int32 language) {
    Words words = SplitIntoWords(text);
    date_order::Reading names;
    names.monthName = FindMonth(words, language);
    // Compares addresses, not letters, so that only the very word used as the month is removed and
    // an equal one remains for the weekday.
    std::erase_if(words, [&](std::string_view word) {
        return word.data() == names.monthName.written.data();
    });
    names.weekdayName = FindForeignName(words, WeekdayLabels, language);
    return names;
}

struct Replacement {
    std::string_view written;
    std::string_view english;
};

/// Each `written` points into the text, or is empty.
LibString Replace(std::string_view text, std::vector<Replacement> replacements) {
    // Names that were not found have no position in the text and must go before the pointer
    // arithmetic below.
    std::erase_if(replacements, [](const Replacement& each) { return each.written.empty(); });
    // Sorted from the end of the text to its start, because a replacement of another length shifts
    // what follows it. In "Lun 3 Mars" the word at 6 is replaced before the one at 0.
    std::ranges::sort(replacements, std::greater(),
                      [](const Replacement& each) { return each.written.data(); });
    std::string result(text);
    for (const auto& [written, english] : replacements)
        result.replace(static_cast<size_t>(written.data() - text.data()), written.size(), english);
    return result.c_str();
}

std::optional<date_order::Reading> ReadOwnShape(std::string_view text, const LibLocaleDate& format,
                                                int32 language) {
    const size_t yearDigits = format.GetYearFormat() == LibLocaleDate::kLong ? 4 : 2;
    return date_order::Read(text, {.order = format.GetFormat(),
                                   .language = language,
                                   .ignoreCase = language == kEnglishLabels,
                                   .yearDigits = yearDigits});
}

} // namespace

LibDate LibLocaleDate::GetDate(const char* text) const {
    // The own shape goes first because the format's order settles which number is the day and
    // which the month.
    if (const auto reading = ReadOwnShape(View(text), *this, kEnglish))
        return {reading->day, reading->month, reading->year};

    int month = 0;
    int day = 0;
    int year = 0;
    // The parser fills month before day, whereas LibDate takes the day first.
    if (q_parsedate(text, month, day, year) == kParseFailed)
        return {};
    return {day, month, static_cast<int32>(date_calendar_year(year))};
}

LibString LibLocaleDate::ConvertToEnglish(const char* text) const {
    const std::string_view view = View(text);
    // An English format skips this step, since its own names are English already and only a search
    // through the other languages can find something to replace.
    const auto ownShape =
        m_language == kEnglish ? std::nullopt : ReadOwnShape(view, *this, m_language);
    const date_order::Reading names = ownShape ? *ownShape : FindNamesAnywhere(view, m_language);
    // A name has the same index in each language's table, which is what makes the lookup work. The
    // lookup also runs for a name that was not found, so its index must be valid too; Replace then
    // drops the entry.
    return Replace(view,
                   {{names.monthName.written, MonthLabels(kEnglish)[names.monthName.index]},
                    {names.weekdayName.written, WeekdayLabels(kEnglish)[names.weekdayName.index]}});
}

bool LibLocaleDate::SwapText(LibString& text, const char* label, const char* english) {
    const std::string_view view = View(text);
    const std::string_view labels[] = {View(label)};
    const Name name = FindName(SplitIntoWords(view), labels);
    if (name.written.empty())
        return false;
    // The result is complete before `text` is assigned, as the views still point into it. "Lun 3"
    // with the label "Lundi" and "Monday" becomes "Monday 3".
    text = Replace(view, {{name.written, View(english)}});
    return true;
}
