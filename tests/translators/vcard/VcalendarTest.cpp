/*
 * Checks the import and export of vCalendar files by turning events into text and comparing the
 * texts. Describe gives the basic form, and two variants add stamps or dates. The fixture sets the
 * time zone, starts a store and hands the formats to the translator; AddEvent then fills the
 * records that a test exports and often imports again. The rule test at the end needs none of this
 * and calls ApplyCalendarRule on a bare event.
 */
#include "model/events/pimEventIterator.h"
#include "model/settings/calendar/SharedRepeatData.h"
#include "model/settings/lists/ListSettings.h"
#include "support/FormatSamples.h"
#include "support/LiveFormats.h"
#include "support/store/RunningStore.h"
#include "translators/vcard/CalendarValues.h"
#include "translators/vcard/pimTranslatorVcalendar.h"

#include <cstdlib>

namespace {

std::string Iso(const LibDateTime& moment) {
    LibString text;
    moment.GetIso8601(text);
    return text.String();
}

// The reminder and rule lines appear only if the event has one, so a text without "reminder" shows
// that none is active.
std::string Describe(const pimEvent& event) {
    std::string text = Line(event.TypeName().String(), {event.Title(), event.Description(),
                                                        event.Category(), event.Location()});
    text += Iso(event.Start()) + " to " + Iso(event.End()) + ", " + event.AccessName().String() +
            ", " + event.StatusName().String() + ", priority " + std::to_string(event.Priority()) +
            '\n';
    if (const pimReminder& reminder = event.Reminder(); reminder.AnyActive())
        text += std::string("reminder: ") + (reminder.Alert().IsActive() ? "alert " : "") +
                (reminder.Sound().IsActive() ? "sound " : "") +
                std::to_string(reminder.NotifyMinutes()) + '\n';
    if (event.HasRepeat())
        text += Line("rule", {event.RepeatCyclePart(), event.RepeatEndPart()});
    return text;
}

// These values are left out of Describe, whose texts are also compared with sample files. The
// start of the repeat is given as a Julian day number.
std::string DescribeWithStamps(const pimEvent& event) {
    return Describe(event) + Iso(event.Created()) + ' ' + Iso(event.LastModified()) + ' ' +
           std::to_string(event.RepeatStart().GetJulian());
}

/// With the first dates on which the event falls.
std::string DescribeWithDates(const pimEvent& event) {
    std::string dates = "dates:";
    pimEventIterator walk(event);
    LibDate date;
    // A rule may repeat for ever, so the walk stops after six dates at the latest.
    for (int count = 0; count < 6 && walk.GetNextDate(date); ++count)
        dates +=
            LibString().Formatted(" %04d%02d%02d", date.GetYear(), date.GetMonth(), date.GetDay());
    return Describe(event) + dates + '\n';
}

struct EasternTime {
    EasternTime() {
        // Five hours behind UTC, with daylight time from the second Sunday in March to the first
        // in November. The C library takes up the new value at tzset.
        setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
        tzset();
    }
};

class Vcalendar : public testing::Test {
protected:
    Vcalendar() { translator.Use(&*formats); }

    pimEvent& AddEvent(const char* text) {
        // Types alternate by the number of records before the insert, and the status follows the
        // number after it: the first event is an appointment with status 1 of the list, the second
        // a to-do with status 2.
        auto* event = new pimEvent(records.Size() % 2 ? kEventToDo : kEventAppointment);
        // The list keeps this very object, so what a test changes later through the returned
        // reference reaches the export too.
        records.Insert(event);
        event->SetTitle(text);
        event->SetDescription(text);
        event->SetCategory(text);
        event->SetLocation(text);
        event->SetCreated({1, 2, 2000});
        event->SetLastModified({3, 4, 2000});
        event->SetStart({{29, 8, 2001}, {9, 0, 0}});
        event->SetNumberOfDays(2);
        event->SetEndTime(17, 0, 0);
        event->SetPriority(3);
        event->SetAccess(kAccessPrivate);
        event->SetStatus(kAllStatuses[records.Size() % std::size(kAllStatuses)]);
        event->SetRepeatCycle("MP1 2+ TU 20021231T000000Z");
        event->SetRepeatStart(event->StartDate());
        event->Reminder().Alert().SetActive(true);
        event->Reminder().Sound().SetActive(true);
        event->Reminder().Sound().SetLocation("Bell");
        // A full day, so the alarms for a start on 29 August at 09:00 ring on 28 August at 09:00.
        event->Reminder().SetNotifyMinutes(24 * 60);
        return *event;
    }

    // Comes first so that the zone is set before the store, the formats and the translator are
    // built.
    EasternTime zone;
    RunningStore store;
    LiveFormats formats;
    pimTranslatorVcalendar translator;
    pimObjects records;
};

TEST_F(Vcalendar, ImportsTheSamplesAndStoresTheirCategories) {
    ExpectSamples(translator, "vcard/data/calendars", Describe);
    store.Restart();
    const ContactData lock;
    // The semicolon does not split the value: both words are stored as one category.
    EXPECT_TRUE(store->categories.Strings().InList("MEETING;PHONE CALL"));
}

// Rules as other calendars write them, on the dates that other readers give them.
TEST_F(Vcalendar, RepeatsOnTheSameDatesAsOtherReaders) {
    ExpectSamples(translator, "vcard/data/repeats", DescribeWithDates);
}

TEST_F(Vcalendar, RepeatSamplesComeBackFromAnExport) {
    const auto described = [](const pimObjects& events) {
        std::string text;
        for (const pimObject* event : events)
            text += DescribeWithDates(static_cast<const pimEvent&>(*event));
        return text;
    };
    const std::string folder = SourcePath("tests/translators/vcard/data/repeats");
    for (const std::filesystem::path& input : std::filesystem::directory_iterator(folder)) {
        if (input.extension() != ".vcs")
            continue;
        // Fresh lists for each file, as the comparison covers all the events in them.
        pimObjects imported;
        translator.Import(input.c_str(), imported);
        const std::string exported = HomePath("exported.vcs");
        WriteFile(exported, ExportText(translator, imported));
        pimObjects again;
        translator.Import(exported.c_str(), again);
        // The measure is what the first import understood, not the wording of the file, so a rule
        // may be spelled differently on the way out as long as the events and their dates agree.
        EXPECT_EQ(described(again), described(imported)) << input;
    }
}

TEST_F(Vcalendar, WritesAnEntry) {
    AddEvent("a;b");
    const std::string text = ExportText(translator, records);
    EXPECT_TRUE(text.starts_with("begin:vcalendar\nversion:1.0\nprodid:-//Quillforge//")) << text;
    // The comparison starts at the summary, so what stands between the product line and there is
    // not checked. Dates are set as day, month, year: {1, 2, 2000} is written as 20000201. Two
    // days after 29 August at 17:00 gives the dtend. The semicolon is escaped in dalarm, where it
    // separates parts, but stays bare in a value that is one text.
    EXPECT_EQ(text.substr(text.find("summary")), R"(summary:a;b
description:a;b
status:tentative
dcreated:20000201T000000
last-modified:20000403T000000
dtstart:20010829T090000
dtend:20010831T170000
priority:3
aalarm;type=audio/x-unknown;value=url:20010828T090000;;0;Bell
dalarm:20010828T090000;;0;a\;b
categories:a;b
location:a;b
class:private
rrule:MP1 2+ TU 20021231T000000Z
sequence:0
end:vevent
end:vcalendar

)");
}

TEST_F(Vcalendar, LeavesOutEmptyValues) {
    pimEvent& event = AddEvent("");
    const std::string text = ExportText(translator, records);
    // A colon right before a line end marks a property without a value. The message shows that
    // line up to its colon: in "\nab:\n" the newline is at 0 and the colon at 3, so three
    // characters from 1 give "ab:". On the first line rfind finds nothing, and npos + 1 wraps to
    // 0.
    for (size_t end = text.find(":\n"); end != text.npos; end = text.find(":\n", end + 1))
        ADD_FAILURE() << text.substr(text.rfind('\n', end) + 1, end - text.rfind('\n', end));
    // ImportText puts a newline after each record, hence the extra one here and in the tests
    // below.
    EXPECT_EQ(ImportText(translator, text, DescribeWithStamps), DescribeWithStamps(event) + '\n');
}

TEST_F(Vcalendar, ReadsBackWhatItWrote) {
    std::string expected;
    for (const char* text : kAwkwardTexts)
        expected += DescribeWithStamps(AddEvent(text)) + '\n';
    EXPECT_EQ(ImportText(translator, ExportText(translator, records), DescribeWithStamps),
              expected);
}

TEST_F(Vcalendar, AnAudioReminderAloneComesBackAsEarly) {
    pimEvent& event = AddEvent("Lunch");
    // Now only the sound is left to carry the 1440 minutes through the file.
    event.Reminder().Alert().SetActive(false);
    EXPECT_EQ(ImportText(translator, ExportText(translator, records), Describe),
              Describe(event) + '\n');
}

TEST_F(Vcalendar, LeavesOutTheRemindersThatAreTurnedOff) {
    AddEvent("Lunch");
    // Has to be exported before the empty archive is restored, since afterwards the translator
    // writes no alarms. The second check needs a file that does hold some.
    const std::string withAlarms = ExportText(translator, records);
    translator.Restore(BMessage());
    EXPECT_EQ(ExportText(translator, records).find("alarm"), std::string::npos);
    EXPECT_EQ(ImportText(translator, withAlarms, Describe).find("reminder"), std::string::npos);
}

// A reminder is only kept where it rings at a time that the file gives.
TEST_F(Vcalendar, CountsRemindersOnlyFromATimeThatTheFileGives) {
    // An empty start checks nothing, because find gives 0 for it. Without a due time the display
    // alarm's own time becomes start and end, with a reminder of 0, even beside an earlier audio
    // alarm. An alarm ten minutes after the due time gives 15, not a negative number. An alarm
    // with no time at all is dropped and reported under the entry's summary.
    const struct {
        const char* lines;
        const char* start;
        const char* reminder;
        const char* problem = "";
    } cases[] = {
        {"DUE:\r\nDALARM:20250301T090000;PT10M;2;Wake", "20250301T090000 to 20250301T090000",
         "reminder: alert 0"},
        {"DALARM:20250301T090000\r\nAALARM:20250301T083000", "20250301T090000 to 20250301T090000",
         "reminder: alert sound 0"},
        {"DUE:20250301T090000\r\nDALARM:20250301T090000", "", "reminder: alert 0"},
        {"DUE:20250301T090000\r\nDALARM:20250301T091000", "", "reminder: alert 15"},
        {"DUE:\r\nAALARM:;PT10M;2;\r\nSUMMARY:Swim", "", "",
         "VCALENDAR_REMINDER_WITHOUT_TIME (Swim) left out"},
    };
    for (const auto& [lines, start, reminder, problem] : cases) {
        const std::string text =
            ImportText(translator,
                       "BEGIN:VCALENDAR\r\nVERSION:1.0\r\nBEGIN:VTODO\r\n" + std::string(lines) +
                           "\r\nEND:VTODO\r\nEND:VCALENDAR\r\n",
                       Describe);
        EXPECT_NE(text.find(start), std::string::npos) << lines << '\n' << text;
        const size_t found = text.find("reminder");
        // Cuts out the reminder line without its newline, or gives "" if there is none, so a
        // missing reminder compares equal to an empty expectation.
        const std::string line =
            found == std::string::npos ? "" : text.substr(found, text.find('\n', found) - found);
        EXPECT_EQ(line, reminder) << lines;
        const auto& problems = translator.Problems();
        EXPECT_EQ(problems.empty() ? "" : std::string(problems.front().String()), problem) << lines;
    }
}

std::string Accepted(const char* rule) {
    pimEvent event;
    // The event starts without a rule, so a refused one reads back as "".
    ApplyCalendarRule(rule, event);
    return event.GetRepeatCycle().String();
}

TEST(CalendarRule, TakesOnlyRulesThatAdvance) {
    // LD, the last day, is rewritten as 1-, a time of day such as 0900 is dropped, and an end date
    // without a time gets midnight. A count of #0 gives way to an end date. Refused are steps of
    // zero or less, a negative count, a day 0, a rule without a frequency, a bare M, a rule nested
    // in another and the FREQ= style.
    const std::pair<const char*, const char*> cases[] = {
        {"MD1 1-", "MD1 1- #0"},
        {"d2#10", "D2 #10"},
        {"MD1 LD #3", "MD1 1- #3"},
        {"W1 MO 0900 20011231", "W1 MO 20011231T000000"},
        {"D1 20011231T120000 #0", "D1 20011231T120000"},
        {"FREQ=WEEKLY", ""},
        {"D0 #5", ""},
        {"D-1", ""},
        {"M1", ""},
        {"#5", ""},
        {"D1 #-1", ""},
        {"MD1 0", ""},
        {"YM1 6 MP1 1+ SU", ""},
        {"", ""},
    };
    for (const auto& [rule, expected] : cases)
        EXPECT_EQ(Accepted(rule), expected) << rule;
}

} // namespace
