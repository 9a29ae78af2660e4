#pragma once

#include <memory>
#include <vector>

class LibPreferenceView;
class LibPreferenceWindow;

using PanelList = std::vector<std::unique_ptr<LibPreferenceView>>;

// New settings panels for each of the windows that show them, in that window's order.

PanelList MakeImportPanels();
PanelList MakeExportPanels();
/// The children of `PrefTranslatorView`.
PanelList MakeTranslatorPreferencePanels();
/// The translator panel and its children, after the window's other panels.
void AddTranslatorPanels(LibPreferenceWindow& window);
