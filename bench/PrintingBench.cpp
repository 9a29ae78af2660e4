#include "Limit.h"
#include "support/planner/Printout.h"

#include <atomic>
#include <malloc.h>
#include <thread>

namespace {

constexpr int32 kSmall = 10'000;
constexpr int32 kLarge = 50'000;

struct Cost {
    double seconds = 0;
    /// The most that the heap grew by.
    double bytes = 0;
};

double HeapBytes() {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

Cost Measure(const RunningPlanner& planner, const Printout& printout, int32 lastPage = INT32_MAX) {
    printout.Prepare(planner, 1, lastPage);
    Cost cost;
    const double before = HeapBytes();
    std::atomic<bool> printing = true;
    std::thread watcher([&] {
        for (; printing; std::this_thread::sleep_for(std::chrono::milliseconds(100)))
            cost.bytes = std::max(cost.bytes, HeapBytes() - before);
    });
    cost.seconds = Seconds(Printout::RunJob, 1);
    printing = false;
    watcher.join();
    return cost;
}

Printout ContactList() {
    return Printout().Add(PageContentItem::kContactList);
}

double Scaling(const Printout& printout) {
    const auto seconds = [&](int32 contacts) {
        return Measure(RunningPlanner({.contacts = contacts}), printout).seconds;
    };
    return seconds(kLarge) / seconds(kSmall);
}

} // namespace

LIMIT(print_table_scaling, 6) {
    return Scaling(ContactList());
}

LIMIT(print_labels_scaling, 6) {
    const auto nameList = [](LibMessage& item) { item.SetInt32("page_contact_format", 3); };
    return Scaling(Printout(2, 1).Add(PageContentItem::kContact, {}, nameList));
}

// A sheet's content takes tens of KiB; the PDF writer need only remember where it put it.
LIMIT(print_kib_kept_per_sheet, 2) {
    constexpr int32 kFew = 30;
    constexpr int32 kMany = 180;
    const RunningPlanner planner({.contacts = kSmall});
    Measure(planner, ContactList(), 1); // Loads the fonts.
    const double few = Measure(planner, ContactList(), kFew).bytes;
    return (Measure(planner, ContactList(), kMany).bytes - few) / 1024 / (kMany - kFew);
}
