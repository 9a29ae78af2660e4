#pragma once

#include "model/settings/calendar/SharedDailyCalendarData.h"
#include "preferences/SettingsPanel.h"
#include "preferences/calendar/PrefCalendarZone.h"

#include <vector>

class LibMenuButton;

/// How the day view divides and draws a day.
class PrefCalendarDailyView : public SettingsPanel<SharedDailyCalendarData> {
public:
    PrefCalendarDailyView(const WindowContext& context, const char* key, const char* label);

    void MessageReceived(BMessage* message) override;
    void DetachedFromWindow() override;
    using SettingsPanel::Validate;
    /// The shown zones must be one unbroken run.
    bool Validate() override;

private:
    void SetTo(SharedDailyCalendarData& settings) override;
    void SetFrom(SharedDailyCalendarData& settings) override;

    void EndChosen(const BMessage& message);
    /// Follows up a zone's new end: the next zone starts there, and ends that it passed move along.
    void ChangeStartTime(size_t zone, int32 hours);
    void MoveEnd(size_t zone, int32 hours);

    std::vector<PrefCalendarZone> m_zones;
    BCheckBox* m_scroll;
    LibMenuButton* m_grid;
};
