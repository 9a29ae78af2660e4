#include "preferences/lists/StringListPanels.h"

// Commas separate the categories of an event, so a name cannot hold one.
void PrefCategoryView::SetFrom(SharedCategoryData& settings) {
    StringListPanel::SetFrom(settings);
    for (LibString* name : settings.Strings()) {
        if (!name->Contain(','))
            continue;
        name->ReplaceAll(',', ' ');
        name->RemoveRepeatingChar(' ');
        name->StripTrailingSpaces();
    }
}
