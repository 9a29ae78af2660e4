/*
 * Reads the text of a repeat rule into the fields that stepping works from, and also writes,
 * stores and prints that text. The start date and the rule are the lasting state, and `Reset`
 * derives the rest: the first word gives cycle and interval, the last gives the end, and those
 * between fill the day list. It then orders the list where the cycle needs it and places the
 * cursor at the entry that the first step takes.
 */
#include "model/events/pimRepeat.h"

#include "foundation/text/LibStringIterator.h"
#include "foundation/time/TimeUnits.h"
#include "model/events/CodeNames.h"
#include "model/events/pimEvent.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>

using time_units::kDaysPerWeek;

namespace {

constexpr CodeName<LibWeekDay> kWeekdayTokens[] = {
    {kSunday, "SU"},   {kMonday, "MO"}, {kTuesday, "TU"},  {kWednesday, "WE"},
    {kThursday, "TH"}, {kFriday, "FR"}, {kSaturday, "SA"},
};

constexpr int32 kLastDayOfMonth = 31;
/// Keeps the arithmetic of a step from overflowing, whatever an imported rule holds.
constexpr int32 kLargestStep = 32767;
/// Each weekday in five positions from either end. A longer list only names dates again, and every
/// entry costs a step in every month since the start.
constexpr size_t kMostDaysInMonth = 70;

/// 0 for a text that is no number.
int32 NumberIn(std::string_view text) {
    int32 number = 0;
    LibString(text).GetInt32(number);
    return number;
}

int32 StepIn(std::string_view text) {
    return std::clamp(NumberIn(text), -kLargestStep, kLargestStep);
}

} // namespace

pimRepeat& pimRepeat::operator=(const pimEvent& event) {
    if (event.HasRepeat()) {
        m_startDate = event.RepeatStart();
        m_rule = event.GetRepeatCycle();
    }
    return *this;
}

// A monthly cycle by day with interval 1 and count 10 becomes "MD1 #10". A plain sub-kind is left
// out, since a daily or weekly rule has its interval right after the cycle letter.
void pimRepeat::SetCycle(char cycle, char subKind, int32 interval, bool byCount, int32 count,
                         const LibDate& until) {
    m_rule = cycle;
    if (subKind != kPlain)
        m_rule += subKind;
    m_rule += interval;

    LibString end;
    if (byCount)
        end.Formatted(" #%" PRId32, count);
    else
        end.Formatted(" %04d%02d%02dT000000Z", until.GetYear(), until.GetMonth(), until.GetDay());
    m_rule += end;
}

void pimRepeat::SetStartDate(const char* text) {
    // "March 2002" keeps day 1 from here, and "December 25" keeps this year. A number above 31 is
    // taken as a year.
    m_startDate = LibDate(1, 1, LibDate().GetYear());
    LibStringIterator words(text);
    LibString word;
    if (words.GetNextWord(word))
        m_startDate.SetMonth(word.String());

    int32 number = 0;
    if (!words.GetNextWord(word) || !word.GetInt32(number))
        return;
    if (number <= kLastDayOfMonth)
        m_startDate.SetDay(number);
    else
        m_startDate.SetYear(number);
}

void pimRepeat::Reset() {
    m_endsAtDate = false;
    m_count = 0;
    m_lastPosition = 0;
    m_days.clear();
    // Monthly stepping notes its month when the cursor is 0, so it has to start there.
    m_cursor = 0;

    std::vector<LibString> words;
    LibStringIterator reader(m_rule);
    for (LibString word; reader.GetNextWord(word);)
        words.push_back(word);
    // An empty rule still needs a word for `front` and `back`.
    if (words.empty())
        words.emplace_back();

    ReadCycleWord(words.front());
    // Carried from word to word: in "1- FR" the first word sets -1 and FR takes it.
    int32 number = 0;
    for (size_t index = 1; index + 1 < words.size(); ++index)
        ReadMiddleWord(words[index], number);
    ReadEndWord(words.back());
    if (m_cycle == kMonthly && m_days.size() > kMostDaysInMonth)
        m_days.erase(m_days.begin() + kMostDaysInMonth, m_days.end());

    // Every week, the list stays as written, duplicates included. W1 MO WE from a Tuesday starts
    // at WE.
    if (m_cycle == kWeekly && m_interval == 1) {
        const auto next = std::ranges::find_if(
            m_days, [this](const pimDay& day) { return day.WeekDay() >= m_startDate.DayOfWeek(); });
        m_cursor = next == m_days.end() ? 0 : next - m_days.begin();
    } else if (m_cycle == kWeekly) {
        ReadWeeksApart();
    } else if (m_cycle == kYearly) {
        // In the order of the year: by month, or by day with those from the end last.
        std::ranges::stable_sort(m_days, {}, [](const pimDay& day) {
            // The entries 60, -1 and 15 become 15, 60, -1, as -1 sorts like 32766.
            return day.Which() < 1 ? kLargestStep + day.Which() : day.Which();
        });
    }
}

int32 pimRepeat::WeekPosition(LibWeekDay weekday) {
    // Adding a week first keeps the remainder from being negative for a weekday numbered below
    // Monday.
    return (weekday + kDaysPerWeek - kMonday) % kDaysPerWeek;
}

void pimRepeat::ReadWeeksApart() {
    // Each listed day once, in the order of the week, so that a round of the list is one week.
    const auto inWeek = [](const pimDay& day) { return WeekPosition(day.WeekDay()); };
    std::ranges::stable_sort(m_days, {}, inWeek);
    // `unique` drops only neighbours, so the sort has to come first.
    const auto repeated = std::ranges::unique(m_days, {}, inWeek);
    m_days.erase(repeated.begin(), repeated.end());
    const int32 startPosition = WeekPosition(m_startDate.DayOfWeek());
    const auto next = std::ranges::find_if(
        m_days, [&](const pimDay& day) { return inWeek(day) >= startPosition; });
    // With MO TH, a start on Wednesday begins at TH. From Friday no day is left and the round
    // starts over at MO.
    m_cursor = next == m_days.end() ? 0 : next - m_days.begin();
}

void pimRepeat::ReadCycleWord(const LibString& word) {
    m_cycle = word.String()[0];
    const bool hasSubKind = m_cycle == kMonthly || m_cycle == kYearly;
    m_subKind = hasSubKind ? word.String()[1] : kPlain;
    // "MP1" has its interval from the third character, "D2" from the second. The minimum keeps
    // `substr` from throwing on a word as short as "M".
    m_interval = StepIn(word.View().substr(std::min(hasSubKind ? 2 : 1, word.Length())));
}

void pimRepeat::ReadMiddleWord(const LibString& word, int32& number) {
    const bool fromEnd = word.Contain('-');
    if (fromEnd || word.Contain('+') || word.IsNumeric()) {
        // A plain number has no sign to find, so `substr` takes the whole word.
        const int32 digits = StepIn(word.View().substr(0, word.View().find(fromEnd ? '-' : '+')));
        number = fromEnd ? -digits : digits;
        // By day or by month the number is an entry of its own and the weekday only fills the
        // place. By position it waits for the weekdays that follow.
        if (m_subKind == kByDay || m_subKind == kByMonth)
            SetDays(kSunday, number);
    } else if (const auto weekday = CodeOfName(kWeekdayTokens, word.String())) {
        SetDays(*weekday, number);
    }
}

// An end word that gives neither a count nor a date leaves the rule without a limit.
void pimRepeat::ReadEndWord(const LibString& word) {
    if (word.View().starts_with('#'))
        m_count = NumberIn(word.View().substr(1));
    else
        m_endsAtDate = m_until.SetIso8601(word);
}

const pimDay* pimRepeat::WeekDayAtIndex(int32 index) {
    if (index < 0 || index >= std::ssize(m_days))
        return nullptr;
    m_cursor = index;
    return &m_days[m_cursor];
}

void pimRepeat::Archive(BMessage& archive) const {
    archive.AddInt32("start_date", m_startDate.GetJulian());
    archive.AddString("repeat", m_rule.View());
}

// The derived fields stay as they were until `Reset` is called.
void pimRepeat::Restore(const BMessage& archive) {
    m_startDate.SetDate(archive.FindInt32("start_date"));
    m_rule = archive.FindString("repeat");
}

void pimRepeat::PrintToStream() const {
    std::fprintf(stderr, "Repeat (%s), ", m_rule.String());
    m_startDate.PrintToStream();
}
