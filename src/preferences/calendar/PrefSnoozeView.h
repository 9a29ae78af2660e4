#pragma once

#include "model/settings/calendar/SharedSnoozeData.h"
#include "preferences/PrefEntryView.h"
#include "preferences/SettingsPanel.h"

class BRadioButton;
class LibDurationEntry;
class LibEditInt;

/// What happens to a reminder that is not dismissed.
class PrefSnoozeView : public SettingsPanel<SharedSnoozeData, PrefEntryView> {
public:
    PrefSnoozeView(const WindowContext& context, const char* key, const char* label);

    void MessageReceived(BMessage* message) override;

private:
    void SetTo(SharedSnoozeData& settings) override;
    void SetFrom(SharedSnoozeData& settings) override;
    LibString Contents() const override;

    /// A two-digit entry between its label and its unit.
    LibEditInt* AddCount(float top, const char* name, const char* label, const char* unit);

    LibEditInt* m_delay;
    LibDurationEntry* m_autoSnooze;
    LibEditInt* m_limit;
    BRadioButton* m_snooze;
    BRadioButton* m_dismiss;
};
