#include "Limit.h"
#include "model/events/pimEventList.h"
#include "model/query/pimQuery.h"

namespace {

constexpr int32 kRounds = 20000;

volatile size_t g_sink;

double SecondsToFillAMonth(const char* rule, int32 startYear) {
    pimEvent event;
    event.SetRepeatCycle(rule);
    event.SetRepeatStart(LibDate(1, 1, startYear));
    const LibDate first(1, 3, 2031);
    const LibDate last = first + 41;
    return ThreadSeconds([&] {
        for (int32 round = 0; round < kRounds; ++round)
            g_sink = event.OccurrencesBetween(first, last).size();
    });
}

double OldAgainstNew(const char* rule) {
    return SecondsToFillAMonth(rule, 2001) / SecondsToFillAMonth(rule, 2031);
}

double SecondsToExclude(int32 count) {
    pimEventList events;
    for (int32 index = 0; index < count; ++index)
        events.Create()->SetTitle(index % 2 ? "Rehearsal" : "Concert");
    pimQuery query;
    query.Insert(new pimQueryItem(pimQueryItem::kExclude, "name", pimQueryItem::kContains, "cert"));
    return ThreadSeconds([&] {
        pimEventList result;
        g_sink = query.Obtain(events, pimQueryItem::kExclude, result);
        result.UnLinkAll();
    });
}

} // namespace

// A series that has run for thirty years, against one that began two months ago.
LIMIT(month_of_an_old_daily_series, 2) {
    return OldAgainstNew("D1 #0");
}

LIMIT(month_of_an_old_weekly_series, 2) {
    return OldAgainstNew("W2 MO WE FR #0");
}

LIMIT(month_of_an_old_monthly_series, 3) {
    return OldAgainstNew("MP1 1- FR #0");
}

// Five times the records, which no longer fit the cache; a quadratic pass would give 25.
LIMIT(exclude_pass_scaling, 12) {
    return SecondsToExclude(50000) / SecondsToExclude(10000);
}
