/*
 * Times work, holds each figure against its limit and turns the outcome into the exit status.
 * Limits are registered while static variables are initialized, so the measuring functions wait in
 * the benchmark library until main runs them. Each result passes through the library as two
 * counters, which the reporter reads, prints and folds into one flag.
 */
#include "Limit.h"

#include "platform/support/Heap.h"
#include "support/PrivateHome.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <limits>
#include <string>
#include <unistd.h>
#include <utility>

namespace {

/// Prints "name measured limit ok|over" for each figure.
class LimitReporter : public benchmark::BenchmarkReporter {
public:
    // A false here would make the library skip the benchmarks.
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const double measured = run.counters.at("measured");
            const double limit = run.counters.at("limit");
            // A figure that is not a number, such as 0 / 0, fails this comparison and so counts as
            // over.
            const bool ok = measured <= limit;
            std::printf("%-44s %10.3f %10.3f %s\n", run.run_name.function_name.c_str(), measured,
                        limit, ok ? "ok" : "over");
            // A later measurement may abort the process, which would lose lines still in the
            // buffer.
            std::fflush(stdout);
            m_allOk = m_allOk && ok;
        }
    }

    bool AllOk() const { return m_allOk; }

private:
    bool m_allOk = true;
};

double Read(clockid_t clock) {
    timespec time{};
    if (clock_gettime(clock, &time) != 0)
        std::abort();
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

double Quickest(clockid_t clock, const std::function<void()>& prepare,
                const std::function<void()>& work, int rounds) {
    double best = std::numeric_limits<double>::max();
    for (int round = 0; round < rounds; ++round) {
        prepare();
        const double start = Read(clock);
        work();
        best = std::min(best, Read(clock) - start);
    }
    return best;
}

} // namespace

bool RegisterLimit(const char* name, double limit, std::function<double()> measure) {
    const auto run = [limit, measure = std::move(measure)](benchmark::State& state) {
        for ([[maybe_unused]] auto round : state)
            state.counters["measured"] = measure();
        state.counters["limit"] = limit;
    };
    // A measure does its own repeating, so one iteration is enough; left to itself, the library
    // would choose a count and repeat all of it.
    benchmark::RegisterBenchmark(name, run)->Iterations(1);
    return true;
}

double Seconds(const std::function<void()>& work, int rounds) {
    return SecondsAfter([] {}, work, rounds);
}

double SecondsAfter(const std::function<void()>& prepare, const std::function<void()>& work,
                    int rounds) {
    return Quickest(CLOCK_MONOTONIC, prepare, work, rounds);
}

double ThreadSeconds(const std::function<void()>& work, int rounds) {
    return Quickest(
        CLOCK_THREAD_CPUTIME_ID, [] {}, work, rounds);
}

double QuickestRatio(const std::function<double()>& first, const std::function<double()>& second,
                     int turns) {
    double quickestFirst = std::numeric_limits<double>::max();
    double quickestSecond = std::numeric_limits<double>::max();
    for (int turn = 0; turn < turns; ++turn) {
        // The two minima may come from different turns: 6 and 4 s against 1 and 2 s give 4 / 1 =
        // 4.
        quickestFirst = std::min(quickestFirst, first());
        quickestSecond = std::min(quickestSecond, second());
    }
    return quickestFirst / quickestSecond;
}

double ProcessorShare(pid_t process) {
    clockid_t clock = 0;
    if (clock_getcpuclockid(process, &clock) != 0)
        std::abort();
    // This clock adds up the time of all threads of the process, so two busy ones give about 2.
    const double before = Read(clock);
    sleep(1);
    return Read(clock) - before;
}

double PeakMib(pid_t process) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:"))
            return std::stod(line.substr(line.find(':') + 1)) / 1024;
    }
    std::abort();
}

int main(int argc, char** argv) {
    UseLargePagesForHeap(); // As in the programs, before there is a second thread.
    LimitReporter reporter;
    {
        const PrivateHome home;
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks(&reporter);
    }
    EndProcess(reporter.AllOk() ? 0 : 1);
}
