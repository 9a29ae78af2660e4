#pragma once

#include "model/settings/formats/SharedLayoutData.h"
#include "preferences/SettingsPanel.h"

class BButton;
class TableListItem;
class TableListView;

/// Adds, names and removes the contact table's layouts. Their columns are the table's business.
class PrefLayoutView : public SettingsPanel<SharedLayoutData> {
public:
    PrefLayoutView(const WindowContext& context, const char* key, const char* label);

    void MessageReceived(BMessage* message) override;
    using SettingsPanel::Validate;
    bool Validate() override;
    void FinishEdit() override;
    bool HasPendingEdit() const override;

private:
    void SetTo(SharedLayoutData& settings) override;
    void SetFrom(SharedLayoutData& settings) override;

    /// Makes the rows anew from the layouts.
    void Update();
    TableListItem* AppendRow(int32 uid, const char* name);
    /// Leaves the user editing the name.
    void AddLayout(const char* name);
    void Duplicate();
    void RemoveSelected();
    void LayoutRemoved(int32 uid);
    /// Gives the layout the name in the row with this uid, and makes it if need be.
    void UpdateLayout(int32 uid);
    void ItemSelected();

    TableLayoutList m_layouts;
    TableListView* m_table;
    BButton* m_duplicateButton;
    BButton* m_removeButton;
};
