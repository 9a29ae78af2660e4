/*
 * Declares a panel with a single weekday menu; SettingsPanel does the loading and saving and calls
 * the two private overrides to move the choice between menu and settings.
 */
#pragma once

#include "model/settings/calendar/SharedCalendarData.h"
#include "preferences/SettingsPanel.h"

class LibMenuButton;

/// The first day of the calendar's weeks.
class PrefCalendarView : public SettingsPanel<SharedCalendarData> {
public:
    PrefCalendarView(const WindowContext& context, const char* key, const char* label);

    void MessageReceived(BMessage* message) override;

private:
    void SetTo(SharedCalendarData& settings) override;
    void SetFrom(SharedCalendarData& settings) override;

    LibMenuButton* m_weekday;
};
