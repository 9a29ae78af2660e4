#include "PanelPictures.h"
#include "preferences/PanelEntry.h"
#include "support/store/RunningStore.h"

SCENE(preferences) {
    const RunningStore store;
    gallery::SavePanels(StandardPanels());
}
