/*
 * Holds adding days to a date to a cost that hardly grows with their number, and stamping the
 * current time to that of the C library.
 */
#include "Limit.h"
#include "foundation/time/LibDateTime.h"

namespace {

constexpr int32 kRounds = 20000;

// Volatile, so that the compiler cannot drop the loops' results as unused.
volatile int32 g_sink;

double SecondsToAddDays(int32 days) {
    return ThreadSeconds([days] {
        for (int32 round = 0; round < kRounds; ++round) {
            LibDate date(1, 1, 2000);
            date.AddDays(days);
            g_sink = date.GetDay();
        }
    });
}

} // namespace

// From 1 January 2000, 40 days reach 10 February, past one month end; 36,500 pass some 1,200.
LIMIT(adding_a_century_against_a_month, 2) {
    return SecondsToAddDays(36500) / SecondsToAddDays(40);
}

// Every record stamps itself several times when it is made.
LIMIT(stamping_now_against_asking_the_c_library, 1) {
    const double stamping = ThreadSeconds([] {
        for (int32 round = 0; round < kRounds; ++round)
            g_sink = LibDateTime(true).GetDay();
    });
    return stamping / ThreadSeconds([] {
               for (int32 round = 0; round < kRounds; ++round) {
                   const time_t now = time(nullptr);
                   g_sink = localtime(&now)->tm_mday;
               }
           });
}
