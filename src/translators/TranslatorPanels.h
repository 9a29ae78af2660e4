#pragma once

#include <memory>
#include <vector>

struct FormatContext;
class LibPreferenceView;
class LibPreferenceWindow;

using PanelList = std::vector<std::unique_ptr<LibPreferenceView>>;

// New settings panels for each of the windows that show them, in that window's order.

PanelList MakeImportPanels(const FormatContext& context);
PanelList MakeExportPanels(const FormatContext& context);
/// The children of `PrefTranslatorView`.
PanelList MakeTranslatorPreferencePanels(const FormatContext& context);
/// The translator panel and its children, after the window's other panels.
void AddTranslatorPanels(const FormatContext& context, LibPreferenceWindow& window);
