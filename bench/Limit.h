#pragma once

#include <functional>
#include <sys/types.h>

/// Declares a figure that must stay at or under `limit`. The body returns the measured figure,
/// usually a ratio of two times taken in the same run, so that it holds on any machine:
///
///     LIMIT(string_append_scaling, 12) { return Seconds(appendLarge) / Seconds(appendSmall); }
#define LIMIT(name, limit)                                                                         \
    static double Measure_##name();                                                                \
    static const bool kRegistered_##name = RegisterLimit(#name, limit, Measure_##name);            \
    static double Measure_##name()

bool RegisterLimit(const char* name, double limit, std::function<double()> measure);

/// The wall time of the quickest of several rounds, which is the one least disturbed by other work.
double Seconds(const std::function<void()>& work, int rounds = 5);
/// The same, when each round needs a preparation that does not count.
double SecondsAfter(const std::function<void()>& prepare, const std::function<void()>& work,
                    int rounds = 5);
/// For work that this thread does alone: its least processor time, which leaves out the turns of
/// other programs. Those would fall on long work, and spare the short work it is compared with.
double ThreadSeconds(const std::function<void()>& work, int rounds = 5);

/// The least time of `first` over the least of `second`, from rounds that take turns, so that a
/// busy spell of the machine does not fall on one alone. Each call of either times one round.
double QuickestRatio(const std::function<double()>& first, const std::function<double()>& second,
                     int turns);

/// The share of one processor that the process uses during the next second.
double ProcessorShare(pid_t process);

/// The most memory that the process has held at once so far (VmHWM), in MiB.
double PeakMib(pid_t process);
