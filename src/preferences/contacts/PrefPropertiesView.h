/*
 * Declares a settings panel that leaves the editing to one embedded view and adds what the panel
 * needs around it: loading, saving and noticing changes.
 */
#pragma once

#include "model/settings/kinds/SharedPropertyData.h"
#include "preferences/PrefEntryView.h"
#include "preferences/SettingsPanel.h"

class CustomView;

/// The data file's own property definitions, which every card shows.
class PrefPropertiesView : public SettingsPanel<SharedPropertyData, PrefEntryView> {
public:
    PrefPropertiesView(const WindowContext& context, const char* key, const char* label);

    void MessageReceived(BMessage* message) override;
    void DetachedFromWindow() override;
    /// The definitions have no defaults.
    void SetDefault() override {}
    void FinishEdit() override;
    bool HasPendingEdit() const override;

private:
    void SetTo(SharedPropertyData& settings) override;
    void SetFrom(SharedPropertyData& settings) override;
    // Has to cover whatever the forwarded messages can change, as they do not mark the panel
    // themselves.
    LibString Contents() const override;

    CustomView* m_editor;
};
