#include "Limit.h"
#include "support/planner/Printout.h"

#include <algorithm>
#include <atomic>
#include <ctime>
#include <malloc.h>
#include <thread>

namespace {

constexpr int32 kSmall = 10'000;
constexpr int32 kLarge = 50'000;

Printout ContactList() {
    return Printout().Add(PageContentItem::kContactList);
}

double Scaling(const Printout& printout) {
    const auto seconds = [&](int32 contacts) {
        const RunningPlanner planner({.contacts = contacts});
        printout.Prepare(planner);
        // Too long for many rounds, so what other programs take meanwhile is left out.
        const std::clock_t start = std::clock();
        Printout::RunJob();
        return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    };
    return QuickestRatio([&] { return seconds(kLarge); }, [&] { return seconds(kSmall); }, 2);
}

/// The KiB in use, at even intervals.
std::vector<double> HeapDuringJob() {
    std::vector<double> samples;
    std::atomic<bool> printing = true;
    std::thread watcher([&] {
        for (; printing; std::this_thread::sleep_for(std::chrono::milliseconds(10))) {
            const auto heap = mallinfo2();
            samples.push_back(static_cast<double>(heap.uordblks + heap.hblkhd) / 1024);
        }
    });
    Printout::RunJob();
    printing = false;
    watcher.join();
    return samples;
}

} // namespace

// A sheet's content takes hundreds of KiB; the PDF writer need only remember where it put it.
LIMIT(print_kib_kept_per_sheet, 4) {
    constexpr int32 kSheets = 600;
    const RunningPlanner planner({.contacts = kSmall});
    ContactList().Prepare(planner, 1, kSheets);
    const std::vector<double> samples = HeapDuringJob();

    // The least of a stretch, since the writer borrows large buffers to compress each sheet.
    const auto keptInFifth = [&](size_t fifth) {
        const size_t length = samples.size() / 5;
        const auto start = samples.begin() + static_cast<ptrdiff_t>(fifth * length);
        return *std::min_element(start, start + static_cast<ptrdiff_t>(length));
    };
    return (keptInFifth(3) - keptInFifth(1)) / (kSheets * 2 / 5);
}

LIMIT(print_table_scaling, 6) {
    return Scaling(ContactList());
}
