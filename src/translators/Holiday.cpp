/*
 * Reads the holidays of one region from a message and turns them into calendar events. `MakeEvent`
 * dates the event by the first occurrence that `FirstDate` gets from the rule, and `IsSourceOf`
 * later recognises such an event by what `MakeEvent` stored in it.
 */
#include "translators/Holiday.h"

#include "model/events/pimEvent.h"
#include "model/events/pimRepeat.h"
#include "platform/app/BMessage.h"

std::vector<Holiday> Holiday::OfRegion(const BMessage& holidayFile, const char* region) {
    std::vector<Holiday> holidays;
    BMessage entries;
    for (int32 at = 0; holidayFile.FindMessage("holidays", at, &entries) == B_OK; ++at) {
        if (LibString(entries.FindString("region")) != region)
            continue;
        for (int32 index = 0; entries.HasString("name", index); ++index) {
            // The name, start and date fields run in parallel, so one index gathers one holiday.
            // The `pimRepeat` serves only to parse the start text.
            pimRepeat repeat;
            repeat.SetStartDate(LibString(entries.FindString("start", index)).String());
            holidays.push_back({entries.FindString("name", index), repeat.StartDate(),
                                entries.FindString("date", index)});
        }
        break;
    }
    return holidays;
}

std::optional<LibDate> Holiday::FirstDate() const {
    pimRepeat repeat;
    repeat.SetStartDate(start);
    repeat.SetRule(rule);
    repeat.Reset();
    LibDate date;
    return repeat.NextDate(0, date) ? std::optional(date) : std::nullopt;
}

std::unique_ptr<pimEvent> Holiday::MakeEvent() const {
    const std::optional<LibDate> date = FirstDate();
    auto event = std::make_unique<pimEvent>(kEventHoliday);
    event->SetTitle(name);
    event->SetStartDate(date.value_or(start));
    event->CheckStartTime();
    event->CheckEndTime();
    if (date) {
        event->SetRepeatCycle(rule);
        // The repeat keeps the holiday's own start, which `IsSourceOf` compares; the event's date
        // may be a later day.
        event->SetRepeatStart(start);
    }
    return event;
}

bool Holiday::IsSourceOf(const pimEvent& event) const {
    // The year is left out: a repeat start of 25 December 2019 matches a holiday starting 25
    // December 2024.
    return event.Type() == kEventHoliday && !event.IsDeleted() && event.Title() == name &&
           event.GetRepeatCycle() == rule && event.RepeatStart().GetMonth() == start.GetMonth() &&
           event.RepeatStart().GetDay() == start.GetDay();
}
