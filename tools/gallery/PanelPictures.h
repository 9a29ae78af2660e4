#pragma once

#include "Gallery.h"
#include "support/preferences/ShownPreferences.h"

namespace gallery {

/// A picture of the preference window with each of the panels, named after the panel's key.
inline void SavePanels(std::span<const PanelEntry> panels) {
    const ShownPreferences preferences(panels);
    for (const PanelEntry& panel : panels) {
        preferences.ShowPanel(panel.label);
        Save(preferences.Window(), panel.key);
    }
}

} // namespace gallery
