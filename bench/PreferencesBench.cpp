#include "Limit.h"
#include "model/settings/SharedCityData.h"
#include "preferences/lists/StringListPanels.h"
#include "support/store/RunningStore.h"

#include <deque>

namespace {

constexpr int kLarge = 50'000;

/// Loads the City panel from a long list, and reads the list back from it. Short lists take
/// turns, since one alone would stay in the processor's cache, which a long one cannot.
double ListPanelSeconds(int count) {
    SharedCityData cities;
    for (int index = 0; index < count; ++index)
        cities.Add(LibString().Formatted("City %d", index));
    BMessage archive;
    cities.Archive(archive);

    const int copies = kLarge / count;
    std::deque<PrefCityView> panels;
    while (std::ssize(panels) < copies)
        panels.emplace_back("city", "City");
    const auto loadAndSave = [&] {
        for (PrefCityView& panel : panels)
            panel.Restore(archive);
        for (PrefCityView& panel : panels)
            panel.Save(archive);
    };
    // Every timed round then replaces a loaded list, as the first would not.
    loadAndSave();
    return ThreadSeconds(loadAndSave) / copies;
}

} // namespace

// Linear work gives 5 and quadratic work 25.
LIMIT(list_panel_scaling, 8) {
    const RunningStore store;
    return ListPanelSeconds(kLarge) / ListPanelSeconds(10'000);
}
