#include "EntryForm.h"
#include "toolkit/entry/LibEditDate.h"
#include "toolkit/entry/LibEditTime.h"
#include "toolkit/entry/LibEditTimer.h"

namespace {

LibLocaleDate NumericFormat(const char* order) {
    LibLocaleDate format;
    format.SetFormat(order);
    format.SetMonthFormat(LibLocaleDate::kShort);
    format.SetYearFormat(LibLocaleDate::kShort);
    return format;
}

} // namespace

TEST(LibEditDate, TakesJunkAsTodayAndStepsByDays) {
    EntryForm form(new LibEditDate(kEntryPlace, "entry"));
    const LibDate today;
    driver::Type("junk\t");
    EXPECT_EQ(form.Text(), LibLocaleDate().Format(today).String());
    EXPECT_EQ(form.Commands(), "e");

    form.Retype("+");
    EXPECT_EQ(form.Text(), LibLocaleDate().Format(today + 1).String());
    EXPECT_EQ(form.Commands(), "e");

    form.Retype("1 mar 2000-");
    EXPECT_EQ(form.Selection(), "[29 Feb 2000]");

    form.Change([&] { form.entry->SetEditable(false); });
    form.Retype("+");
    EXPECT_EQ(form.Text(), "29 Feb 2000");
}

TEST(LibEditDate, WritesWhatReadsBackAsTheSameDate) {
    LibLocaleDate french;
    french.SetLanguage(LibLocaleDate::kFrench);
    const struct {
        LibLocaleDate format;
        LibDate date;
        const char* text;
    } cases[] = {
        {NumericFormat("D/M/Y"), {7, 5, 2011}, "7/5/11"},
        {NumericFormat("D/M/Y"), {7, 5, 1925}, "7/5/1925"},
        {NumericFormat("M/D"), {7, 5, 1980}, "7 May 1980"},
        {french, {7, 2, 2001}, "7 Fév 2001"},
    };
    for (const auto& [format, date, text] : cases) {
        LibEditDate entry(B_ORIGIN, "entry");
        entry.SetDateLocale(format);
        entry.SetDate(date);
        EXPECT_STREQ(entry.Text(), text);
        entry.Insert(" ");
        EXPECT_EQ(entry.GetDate(), date.GetJulian()) << text;
    }
}

TEST(LibEditDate, KeepsItsDateWhenTheFormatChanges) {
    LibEditDate entry(B_ORIGIN, "entry");
    entry.SetDateLocale(NumericFormat("D/M/Y"));
    entry.SetDate(LibDate(7, 5, 2011));
    entry.SetDateLocale(NumericFormat("M/D/Y"));
    entry.Validate();
    EXPECT_STREQ(entry.Text(), "5/7/11");
}

TEST(LibEditTime, StepsAroundMidnight) {
    EntryForm form(new LibEditTime(kEntryPlace, "entry"));
    form.Change([&] { form.entry->SetStep(15); });
    driver::Type("-");
    EXPECT_EQ(form.Selection(), "[11:45 PM]");
    driver::PressKey('-', B_SHIFT_KEY);
    EXPECT_EQ(form.Text(), "11:44 PM");
    EXPECT_EQ(form.Commands(), "ee");
    form.Retype("2:05 pm\t");
    EXPECT_EQ(form.Text(), "2:05 PM");
}

TEST(LibEditTime, KeepsTheAfternoonInAFormatWithoutSuffix) {
    LibLocaleTime format;
    format.SetShowSuffix(false);
    LibEditTime entry(B_ORIGIN, "entry");
    entry.SetTimeLocale(format);
    entry.SetTime(LibTime(14, 5, 30));
    LibTime time;
    entry.GetTime(time);
    EXPECT_EQ(time, LibTime(14, 5, 0));
}

TEST(LibEditTimer, ReadsAndStepsHoursAndMinutes) {
    const std::pair<const char*, const char*> cases[] = {
        {"90\t", "1:30"},  {"1:75\t", "2:15"}, {"1:2:3x", "1:23"}, {"1:00-", "0:45"},
        {"0:10-", "0:00"}, {"50+", "1:05"},    {":\t", "0:00"},    {"99999999:\t", "35791394:07"},
    };
    EntryForm form(new LibEditTimer(kEntryPlace, "entry"));
    form.Change([&] { form.entry->SetStep(15); });
    for (const auto& [keys, expected] : cases) {
        form.Change([&] { form.entry->SetText(""); });
        form.Retype(keys);
        EXPECT_EQ(form.Text(), expected) << keys;
    }
}

TEST(LibEditTimer, HoldsTheFocusOnTextItCannotRead) {
    EntryForm form(new LibEditTimer(BRect(80, 20, 160, 36), "entry"));
    driver::Type("2:x+\t");
    EXPECT_EQ(form.Focus(), "entry");
    EXPECT_EQ(form.Selection(), "[2:x]");
    driver::Click(form.next);
    EXPECT_EQ(form.Commands(), "");
}

TEST(LibEditTimer, KeepsItsAmountWhileReadOnly) {
    EntryForm form(new LibEditTimer(kEntryPlace, "entry"));
    form.Retype("45");
    form.Change([&] { form.entry->SetEditable(false); });
    form.Retype("1\t");
    EXPECT_EQ(form.Text(), "");
    form.Change([&] { form.entry->SetEditable(true); });
    EXPECT_EQ(form.Text(), "0:45");
}
