#include "PanelPictures.h"
#include "preferences/PanelEntry.h"
#include "support/driver/DriverMenus.h"
#include "support/store/RunningStore.h"

SCENE(preferences) {
    const RunningStore store;
    gallery::SavePanels(StandardPanels());
}

SCENE(region_name) {
    const RunningStore store;
    const ShownPreferences preferences;
    preferences.ShowPanel("Telephone");
    driver::PickFromField(preferences.Window(), "_region", "Rename…");
    gallery::Save(preferences.Window(), "rename");
}

SCENE(filter_name) {
    const RunningStore store;
    const ShownPreferences preferences;
    preferences.ShowPanel("Filter");
    driver::PickFromField(preferences.Window(), "filter", "Edit");
    gallery::Save(preferences.Window(), "rename");
}
