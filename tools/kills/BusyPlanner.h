#pragma once

#include <atomic>
#include <string>

/// What the planners have done to one data file. It lies in memory that outlives each of them.
struct Ledger {
    static constexpr int kMostSteps = 10'000;

    /// A step is one import, or one new contact and one edit. They count from 1.
    std::atomic<int> lastStep = 0;
    /// The server has answered a request that was sent after the step's commit.
    std::atomic<bool> confirmed[kMostSteps] = {};
    /// The present planner has found the file in order, and is changing it.
    std::atomic<bool> busy = false;
    /// How often a new server has taken the file over from one that ended, in this planner.
    std::atomic<unsigned> reconnections = 0;
    /// Boxes that told the user that changes were not being saved.
    std::atomic<int> warnings = 0;
};

/// Turns this process into the planner, which makes the file if need be, checks it against the
/// ledger, and then saves and imports without a pause until it is killed. A server that ends is
/// replaced by the planner itself. Anything that is amiss ends it with a reason on the standard
/// error.
[[noreturn]] void RunBusyPlanner(const std::string& path, Ledger& ledger);
