#include "Limit.h"
#include "model/settings/lists/ListSettings.h"
#include "model/settings/recordlists/SharedContactList.h"
#include "support/store/RunningStore.h"

namespace {

constexpr int kSmall = 10'000;
constexpr int kLarge = 50'000;

/// For one list. Every city comes twice. Small lists are filled side by side, since one alone would
/// stay in the processor's cache, which a large one cannot.
double UniqueAddSeconds(int count) {
    const int copies = kLarge / count;
    const auto fill = [=] {
        std::vector<SharedCityData> lists(copies);
        for (int index = 0; index < count; ++index) {
            for (SharedCityData& cities : lists)
                cities.Add(LibString().Formatted("City %d", index / 2), true);
        }
    };
    return ThreadSeconds(fill, 1) / copies;
}

double SaveSeconds(int count) {
    RunningStore store;
    std::vector<uint32> uids;
    store.Locked([&] {
        while (store->contacts.Size() < count)
            uids.push_back(store->contacts.Create()->Uid());
    });
    return Seconds([&] { store.Save(KIND_CONTACT, uids); }, 3);
}

} // namespace

// Linear work gives 5 and quadratic work 25.
LIMIT(unique_add_scaling, 8) {
    return QuickestRatio([] { return UniqueAddSeconds(kLarge); },
                         [] { return UniqueAddSeconds(kSmall); }, 5);
}

LIMIT(save_request_scaling, 6) {
    return SaveSeconds(kLarge) / SaveSeconds(kSmall);
}
