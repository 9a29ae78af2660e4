/*
 * Runs a given number of seeded actions inside a private home and prints a tally of the windows
 * visited. Run follows each action with a revival and, at intervals, a check; main sets up the
 * home and the cage before it and turns the outcome into an exit status.
 */
#include "Cage.h"
#include "Keeper.h"
#include "LockOrder.h"
#include "support/PrivateHome.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <unistd.h>

namespace {

constexpr int kSkipped = 77;
constexpr int32 kDeadlockCheckInterval = 50;
constexpr int32 kFileCheckInterval = 1000;
/// For when the monkey's own thread is caught in a deadlock.
constexpr unsigned kLongestActionSeconds = 120;

void Run(int32 actions, uint32 seed, bool patient) {
    Monkey monkey(seed, patient);
    Keeper keeper(monkey, seed);
    for (int32 done = 1; done <= actions; ++done) {
        // Each call replaces the previous alarm, so the limit covers one round and not the whole
        // run.
        alarm(kLongestActionSeconds);
        monkey.Act();
        keeper.Revive();
        // Action 1000 is a multiple of 50 too, but gets only the file check.
        if (done % kFileCheckInterval == 0 || done == actions)
            keeper.CheckFile();
        else if (done % kDeadlockCheckInterval == 0)
            keeper.CheckForDeadlock();
    }
    if (LockOrderWasBroken())
        driver::Fail("locks were taken in an order that can deadlock");
    for (const auto& [window, count] : monkey.Visits())
        std::printf("%8" PRId32 " in %s\n", count, window.c_str());
    std::printf("%" PRId32 " actions and %" PRId32 " starts with seed %" PRIu32 " did no harm\n",
                actions, keeper.Starts(), seed);
}

} // namespace

int main(int argc, char** argv) {
    const bool patient = argc > 1 && std::string_view(argv[1]) == "--patient";
    // The option counts as 1 here, so the two numbers are the last two arguments either way.
    if (argc - patient != 3) {
        std::fputs("Usage: monkey [--patient] ACTIONS SEED\n", stderr);
        return EXIT_FAILURE;
    }
    int status = EXIT_SUCCESS;
    {
        const PrivateHome home;
        if (EnterCage()) {
            Run(std::atoi(argv[argc - 2]), std::atoi(argv[argc - 1]), patient);
        } else {
            std::fputs("The monkey needs a kernel with Landlock to keep it in its home.\n", stderr);
            status = kSkipped;
        }
    }
    EndProcess(status);
}
