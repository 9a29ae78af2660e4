#pragma once

#include <span>

class LibPreferenceView;
class LibPreferenceWindow;

/// A row of a table of panels.
struct PanelEntry {
    const char* key;
    const char* label;
    /// The key of an earlier panel; null at the top level.
    const char* parent;
    LibPreferenceView* (*make)(const char* key, const char* label);
};

template <typename Panel>
LibPreferenceView* MakePanel(const char* key, const char* label) {
    return new Panel(key, label);
}

/// Every panel but the translators', in the order of the window's list.
std::span<const PanelEntry> StandardPanels();

void AddPanels(LibPreferenceWindow& window, std::span<const PanelEntry> panels);
