#pragma once

#include "model/settings/calendar/SharedPriorityData.h"
#include "preferences/PrefTableView.h"
#include "preferences/SettingsPanel.h"

/// The priorities of events, in order, and which of them is the default.
class PrefPriorityView : public SettingsPanel<SharedPriorityData, PrefTableView> {
public:
    PrefPriorityView(const WindowContext& context, const char* key, const char* label);

    using SettingsPanel::Validate;
    bool Validate() override;

private:
    void SetTo(SharedPriorityData& settings) override;
    void SetFrom(SharedPriorityData& settings) override;
};
