#include "ExchangeUnit.h"
#include "Limit.h"
#include "model/Commands.h"
#include "platform/app/BMessenger.h"
#include "platform/storage/InstalledPrograms.h"
#include "sample/SampleFile.h"
#include "support/ProgramProcess.h"
#include "support/QuarryProcess.h"
#include "support/RealDesktop.h"
#include "support/TestPaths.h"
#include "support/planner/RunningPlanner.h"

#include <algorithm>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <optional>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// The whole program as a user starts it: in a real window on an X server with a window manager,
// beside its two servers, each a program of its own.

namespace {

constexpr int kSmall = 10'000;
constexpr int kLarge = 50'000;
constexpr int kHuge = 200'000;
constexpr int kRounds = 5;
/// By then the program has built the windows that it leaves until after its start.
constexpr bigtime_t kTimeToSettle = 2'500'000;

struct Start {
    double seconds = 0;
    /// Of SQLite's own shell reading every record of the same file, from its start to its end.
    double floorSeconds = 0;
    double exchanges = 0;
    double plannerPeakMib = 0;
    double serverPeakMib = 0;
    double companionPeakMib = 0;
};

void OnDesktop() {
    static const bool started = StartDesktop();
    if (!started)
        driver::Fail("no X server or window manager");
}

/// Commands wait until the file has been read, and this one then waits for the main window.
void WaitUntilListed() {
    BMessage command(MSG_SELECT_CONTACT);
    BMessage reply;
    for (int turn = 0; turn < 3; ++turn)
        BMessenger(kPlannerSignature).SendMessage(&command, &reply);
}

double FloorSeconds(const std::string& path) {
    const std::string query =
        "SELECT kind, uid, checksum, message FROM records; SELECT * FROM stamps";
    const char* arguments[] = {"sqlite3", "-readonly", path.c_str(), query.c_str(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const auto read = [&] {
        pid_t shell = 0;
        int status = 0;
        if (posix_spawnp(&shell, "sqlite3", &actions, nullptr, const_cast<char**>(arguments),
                         environ) != 0 ||
            waitpid(shell, &status, 0) != shell || status != 0)
            driver::Fail("the sqlite3 shell cannot read the file");
    };
    const double seconds = Seconds(read, kRounds);
    posix_spawn_file_actions_destroy(&actions);
    return seconds;
}

/// Each round starts the servers anew, so that their peaks are those of one start.
Start MeasureStart(int32 contacts) {
    OnDesktop();
    const std::string path = HomePath("Desktop");
    {
        const RunningPlanner writer{RunningPlanner::NotStarted()};
        if (sample::WriteFile(path, {.contacts = contacts}) != B_OK)
            driver::Fail("cannot write the data file");
    }
    Start start;
    start.floorSeconds = FloorSeconds(path);
    start.seconds = 1e9;
    for (int round = 0; round < kRounds; ++round) {
        const ProgramProcess companion("TidewaterZidovirOvr", kCompanionSignature);
        const QuarryProcess server;
        std::optional<ProgramProcess> planner;
        const auto begin = [&] {
            planner.emplace("TidewaterPlanner", kPlannerSignature, path);
            WaitUntilListed();
        };
        start.seconds = std::min(start.seconds, Seconds(begin, 1));
        if (round + 1 == kRounds) {
            snooze(kTimeToSettle);
            start.plannerPeakMib = PeakMib(planner->Id());
            start.serverPeakMib = PeakMib(server.Id());
            start.companionPeakMib = PeakMib(companion.Id());
        }
    }
    start.exchanges = start.seconds / ExchangeSeconds(contacts);
    std::filesystem::remove(path);
    std::filesystem::remove(path + ".backup");
    return start;
}

const Start& StartWith(int32 contacts) {
    static std::map<int32, Start> starts;
    if (!starts.contains(contacts))
        starts[contacts] = MeasureStart(contacts);
    return starts[contacts];
}

/// Those of 200,000 contacts take a minute, and run only with BENCH_LARGE=1 in the environment.
bool RegisterLarge() {
    if (!std::getenv("BENCH_LARGE"))
        return false;
    RegisterLimit("desktop_start_seconds_with_200000", 0.6,
                  [] { return StartWith(kHuge).seconds; });
    RegisterLimit("desktop_peak_mib_with_200000", 300,
                  [] { return StartWith(kHuge).plannerPeakMib; });
    return true;
}

} // namespace

LIMIT(desktop_start_with_10000_in_exchanges, 0.6) {
    return StartWith(kSmall).exchanges;
}

LIMIT(desktop_start_with_50000_in_exchanges, 0.35) {
    return StartWith(kLarge).exchanges;
}

// Against plain SQLite reading every record of the same file.
LIMIT(desktop_start_with_50000_over_floor, 3) {
    const Start& start = StartWith(kLarge);
    return start.seconds / start.floorSeconds;
}

LIMIT(desktop_peak_mib_with_10000, 70 + 5.0 * kSmall / 1024) {
    return StartWith(kSmall).plannerPeakMib;
}

LIMIT(desktop_peak_mib_with_50000, 100) {
    return StartWith(kLarge).plannerPeakMib;
}

LIMIT(desktop_server_peak_mib_with_50000, 49) {
    return StartWith(kLarge).serverPeakMib;
}

LIMIT(desktop_companion_peak_mib_with_50000, 8) {
    return StartWith(kLarge).companionPeakMib;
}

const bool kLargeRegistered = RegisterLarge();
