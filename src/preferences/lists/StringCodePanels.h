#pragma once

#include "model/settings/lists/ListSettings.h"
#include "preferences/SettingsPanel.h"
#include "preferences/lists/PrefStringCodeView.h"

/// The panel of a list of names with codes. It is empty until it is first shown.
template <typename Settings>
class StringCodePanel : public SettingsPanel<Settings, PrefStringCodeView> {
protected:
    using SettingsPanel<Settings, PrefStringCodeView>::SettingsPanel;

    void SetTo(Settings& settings) override { PrefStringCodeView::SetTo(settings); }
    void SetFrom(Settings& settings) override { PrefStringCodeView::SetFrom(settings); }
};

class PrefCountryView : public StringCodePanel<SharedCountryData> {
public:
    PrefCountryView(const WindowContext& context, const char* key, const char* label)
        : StringCodePanel(context, context.countries, key, label) {}
};

class PrefStateView : public StringCodePanel<SharedStateData> {
public:
    PrefStateView(const WindowContext& context, const char* key, const char* label)
        : StringCodePanel(context, context.states, key, label) {}
};
