/*
 * Breaks counts of seconds down into calendar fields. The local present goes through a cache that
 * each thread holds for itself.
 */
#include "foundation/time/LocalClock.h"

tm LibLocalNow() {
    thread_local struct {
        time_t second = -1;
        long zone = 0;
        tm fields{};
    } cache;

    const time_t now = time(nullptr);
    if (now != cache.second || timezone != cache.zone) {
        // Notices a change of the machine's zone, which localtime_r alone never does.
        tzset();
        cache.fields = LibBreakDownTime(now, true);
        cache.second = now;
        // Taken after tzset, which may change it, so the next call compares against the zone these
        // fields were made with.
        cache.zone = timezone;
    }
    return cache.fields;
}

tm LibNow(bool local) {
    return local ? LibLocalNow() : LibBreakDownTime(time(nullptr), false);
}

tm LibBreakDownTime(time_t seconds, bool local) {
    tm fields{};
    if (!(local ? localtime_r(&seconds, &fields) : gmtime_r(&seconds, &fields))) {
        const time_t epoch = 0;
        gmtime_r(&epoch, &fields);
    }
    return fields;
}
