#pragma once

#include <span>

class LibPreferenceView;
class LibPreferenceWindow;
struct WindowContext;

/// A row of a table of panels.
struct PanelEntry {
    const char* key;
    const char* label;
    /// The key of an earlier panel; null at the top level.
    const char* parent;
    LibPreferenceView* (*make)(const WindowContext& context, const char* key, const char* label);
};

template <typename Panel>
LibPreferenceView* MakePanel(const WindowContext& context, const char* key, const char* label) {
    return new Panel(context, key, label);
}

/// Every panel but the translators', in the order of the window's list.
std::span<const PanelEntry> StandardPanels();

/// Each panel reads and fills the settings of `context`.
void AddPanels(LibPreferenceWindow& window, std::span<const PanelEntry> panels,
               const WindowContext& context);
