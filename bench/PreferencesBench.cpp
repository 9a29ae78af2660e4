#include "Limit.h"
#include "model/settings/SharedCityData.h"
#include "preferences/lists/StringListPanels.h"
#include "support/store/RunningStore.h"

namespace {

/// Loads the City panel from a long list, and reads the list back from it.
double ListPanelSeconds(int count) {
    SharedCityData cities;
    for (int index = 0; index < count; ++index)
        cities.Add(LibString().Formatted("City %d", index));
    BMessage archive;
    cities.Archive(archive);

    PrefCityView panel("city", "City");
    return ThreadSeconds([&] {
        panel.Restore(archive);
        panel.Save(archive);
    });
}

} // namespace

// Linear work gives 5 and quadratic work 25.
LIMIT(list_panel_scaling, 8) {
    const RunningStore store;
    return ListPanelSeconds(50'000) / ListPanelSeconds(10'000);
}
