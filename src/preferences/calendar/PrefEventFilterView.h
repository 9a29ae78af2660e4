#pragma once

#include "model/settings/calendar/SharedEventFilterData.h"
#include "preferences/SettingsPanel.h"

class BListView;
class LibEditEntry;
class LibMenuButton;
class LibPictureButton;

/// The calendar's status filters. Saving makes the one that is shown the current one.
class PrefEventFilterView : public SettingsPanel<SharedEventFilterData> {
public:
    PrefEventFilterView(const WindowContext& context, const char* key, const char* label);
    ~PrefEventFilterView() override;

    void MessageReceived(BMessage* message) override;
    /// Only ticks every status of the filter that is shown.
    void SetDefault() override;

private:
    enum class Naming { None, NewFilter, ShownFilter };

    void SetTo(SharedEventFilterData& settings) override;
    void SetFrom(SharedEventFilterData& settings) override;

    void AddStatusList();
    void AddNameEditor();
    void BuildFilter();
    /// Shows the statuses of the marked filter.
    void Update();
    /// Writes the statuses back into the filter that is shown.
    void SaveCurrent();
    void FilterChosen();
    void EditFilter(Naming naming);
    void ConfirmEdit();
    /// Swaps the menu for the name editor, or back.
    void SetNaming(Naming naming);
    void RemoveFilter();

    pimEventFilterList m_filters;
    int32 m_shownIndex = -1;
    Naming m_naming = Naming::None;
    LibMenuButton* m_menu;
    BListView* m_statuses = nullptr;
    LibEditEntry* m_name = nullptr;
    LibPictureButton* m_confirmButton = nullptr;
    LibPictureButton* m_cancelButton = nullptr;
};
