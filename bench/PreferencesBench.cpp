#include "Limit.h"
#include "model/settings/lists/ListSettings.h"
#include "preferences/lists/StringListPanels.h"
#include "support/store/RunningStore.h"

#include <deque>

namespace {

constexpr int kLarge = 50'000;

/// Loads the City panel from a long list, and reads the list back from it. Short lists take
/// turns, since one alone would stay in the processor's cache, which a long one cannot.
class ListPanels {
public:
    ListPanels(const WindowContext& context, int count) : m_copies(kLarge / count) {
        SharedCityData cities;
        for (int index = 0; index < count; ++index)
            cities.Add(LibString().Formatted("City %d", index));
        cities.Archive(m_archive);
        while (std::ssize(m_panels) < m_copies)
            m_panels.emplace_back(context, "city", "City");
        // Every timed round then replaces a loaded list, as the first would not.
        LoadAndSave();
    }

    /// For one list.
    double Seconds() {
        return ThreadSeconds([this] { LoadAndSave(); }, 1) / m_copies;
    }

private:
    void LoadAndSave() {
        for (PrefCityView& panel : m_panels)
            panel.Restore(m_archive);
        for (PrefCityView& panel : m_panels)
            panel.Save(m_archive);
    }

    const int m_copies;
    BMessage m_archive;
    std::deque<PrefCityView> m_panels;
};

} // namespace

// Linear work gives 5 and quadratic work 25.
LIMIT(list_panel_scaling, 8) {
    const RunningStore store;
    const WindowContext context = store.Context();
    ListPanels large(context, kLarge);
    ListPanels small(context, 10'000);
    return QuickestRatio([&] { return large.Seconds(); }, [&] { return small.Seconds(); }, 5);
}
