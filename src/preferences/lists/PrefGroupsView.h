#pragma once

#include "model/settings/lists/SharedGroupsData.h"
#include "preferences/SettingsPanel.h"
#include "preferences/lists/PrefDetailListView.h"

/// The contact groups and their descriptions. A row's uid is its group's.
class PrefGroupsView : public SettingsPanel<SharedGroupsData, PrefDetailListView> {
public:
    PrefGroupsView(const WindowContext& context, const char* key, const char* label);

private:
    void SetTo(SharedGroupsData& settings) override;
    void SetFrom(SharedGroupsData& settings) override;
    uint32 LastIssuedUid() const override;
};
