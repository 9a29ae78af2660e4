#include "Limit.h"
#include "model/settings/SharedCityData.h"
#include "model/settings/SharedContactList.h"
#include "support/store/RunningStore.h"

namespace {

constexpr int kSmall = 10'000;
constexpr int kLarge = 50'000;

/// Every city comes twice.
double UniqueAddSeconds(int count) {
    return ThreadSeconds([=] {
        SharedCityData cities;
        for (int index = 0; index < count; ++index)
            cities.Add(LibString().Formatted("City %d", index / 2), true);
    });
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
    return UniqueAddSeconds(kLarge) / UniqueAddSeconds(kSmall);
}

LIMIT(save_request_scaling, 6) {
    return SaveSeconds(kLarge) / SaveSeconds(kSmall);
}
