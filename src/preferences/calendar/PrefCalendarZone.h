#pragma once

#include "platform/interface/BView.h"

class BCheckBox;
class BStringView;
class DailyZoneParameter;
class LibColorButton;
class LibMenuField;

/// The row of controls for one zone of the day. They belong to the parent view.
class PrefCalendarZone {
public:
    /// With "zone", the row's key, and "hours".
    static constexpr uint32 kEndChosen = 'pcet';
    static constexpr uint32 kChanged = 'pcsc';

    /// The zone may end at any whole hour from `firstHour` to `lastHour`.
    PrefCalendarZone(BView* parent, const char* key, const char* label, BPoint leftTop,
                     int32 firstHour, int32 lastHour, int32 endHour, bool endEnabled);

    void Save(DailyZoneParameter& zone) const;
    /// An end or a resolution that the menus lack leaves that menu as it is.
    void Restore(const DailyZoneParameter& zone);

    bool IsShown() const;
    /// 0 when none is marked.
    int32 EndTime() const;
    /// An hour that the menu lacks changes nothing.
    void SetEndTime(int32 hour);
    /// Labels the row with the hour at which the other one ends.
    void StartAfter(const PrefCalendarZone& previous);
    float Bottom() const;

private:
    int32 HourAt(int32 index) const;

    BCheckBox* m_shown;
    BStringView* m_start;
    LibMenuField* m_end;
    LibMenuField* m_resolution;
    LibColorButton* m_color;
};
