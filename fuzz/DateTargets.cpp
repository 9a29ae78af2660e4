/*
 * Feeds text to the readers of dates and to the repeat rules of events. DateTarget sends it
 * through parsing and formatting and drops the results. RepeatTarget builds an event from it and
 * requires OccurrencesBetween to list the same days as a walk with pimEventIterator.
 */
#include "foundation/time/DateParser.h"
#include "foundation/time/LibLocaleDateTime.h"
#include "fuzz/Damage.h"
#include "fuzz/Targets.h"
#include "model/events/pimEvent.h"
#include "model/events/pimEventIterator.h"

namespace {

class DateTarget : public FuzzTarget {
    void Run(const std::string& input) override {
        // A fixed moment keeps the result independent of the clock.
        constexpr int64 kNow = 989'274'600;
        const char* text = input.c_str();
        std::ignore = q_parsedate(text, kNow);

        LibDateTime moment;
        moment.Set(text);
        moment.SetIso8601(text);
        moment.SetDate(text);
        moment.SetUnformattedDate(text);

        LibLocaleDateTime format;
        std::ignore = format.Format(moment);
        std::ignore = format.LibLocaleTime::Format(format.GetTime(text));
        for (const char* order : {"W D M Y", "Y-M-D"}) {
            format.SetFormat(order);
            const LibDate date = format.GetDate(format.ConvertToEnglish(text));
            std::ignore = format.LibLocaleDate::Format(date);
        }
    }
};

/// The first line is the rule, and the second the day that it starts on.
class RepeatTarget : public FuzzTarget {
    void Run(const std::string& input) override {
        std::string_view lines = input;
        const LibString rule = TakePiece(lines, "\n");
        LibDateTime start(7, 5, 2001);
        start.SetIso8601(lines);

        pimEvent event;
        event.SetStart(start);
        event.SetRepeatStart(start);
        event.SetRepeatCycle(rule);
        std::ignore = event.GetRepeatFor();
        std::ignore = event.GetRepeatUntil();
        event.OccurrencesBetween(LibDate(1, 1, 2030), LibDate(31, 12, 2030));
        // The compared days begin forty days after the start, so the walk also has to count dates
        // that are not listed.
        if (event.HasRepeat())
            CompareWithWalk(event, start + 40, start + 400);
    }

    static void CompareWithWalk(const pimEvent& event, const LibDate& first, const LibDate& last) {
        std::vector<pimOccurrence> walked;
        pimEventIterator iterator(event);
        LibDate date;
        // index counts from the first date of the walk, not from first. If a weekly walk begins on
        // the start itself, days 0 to 35 use up the indexes 0 to 5, and day 42 is the first one
        // kept, with index 6. The check against last ends the walk of a rule that has no end.
        for (int32 index = 0; iterator.GetNextDate(date) && date <= last; ++index) {
            if (date >= first)
                walked.push_back({date, index});
        }
        Require(event.OccurrencesBetween(first, last) == walked,
                "the schedule holds what a walk meets");
    }
};

} // namespace

std::unique_ptr<FuzzTarget> MakeDateTarget() {
    return std::make_unique<DateTarget>();
}

std::unique_ptr<FuzzTarget> MakeRepeatTarget() {
    return std::make_unique<RepeatTarget>();
}
