/*
 * Builds and runs one row of controls: a check box, a start label, menus for end and resolution,
 * and a colour button. The controls themselves hold the row's state, which Save() and Restore()
 * exchange with a DailyZoneParameter. The end menu lists consecutive hours, and its items carry
 * the hour in their message, so an index and an hour can be turned into each other. The start is a
 * mere label, copied from the row before, and is not saved.
 */
#include "preferences/calendar/PrefCalendarZone.h"

#include "foundation/time/LibLocaleTime.h"
#include "model/settings/calendar/DailyZoneParameter.h"
#include "platform/interface/controls/BCheckBox.h"
#include "platform/interface/controls/BStringView.h"
#include "platform/interface/menus/BMenuItem.h"
#include "toolkit/shell/LibLayout.h"
#include "toolkit/widgets/colours/LibColorButton.h"
#include "toolkit/widgets/menus/LibMenuField.h"

namespace {

constexpr int32 kHoursPerDay = 24;
constexpr int32 kFontSize = 10;

// Save() finds the minutes by menu index, Restore() finds the label by minutes. The menu must
// therefore be filled in this order, and the labels must differ.
constexpr struct {
    int32 minutes;
    const char* label;
} kResolutions[] = {{15, "15 min"}, {30, "30 min"}, {60, "60 min"}};

} // namespace

PrefCalendarZone::PrefCalendarZone(BView* parent, const char* key, const char* label,
                                   BPoint leftTop, int32 firstHour, int32 lastHour, int32 endHour,
                                   bool endEnabled) {
    const float top = leftTop.y;
    LibString name;
    m_shown = new BCheckBox(LibRect(leftTop.x, top + 1, 90, 20),
                            name.Formatted("%s_availability", key), label, new BMessage(kChanged));
    m_start = new BStringView(LibRect(m_shown->Frame().right + 1, top + 3, 45, 15),
                              name.Formatted("%s_start_time", key), "12 AM -");
    m_end = new LibMenuField(LibRect(m_start->Frame().right + 2, top + 1, 62, 19),
                             name.Formatted("%s_end_time", key), kFontSize);
    m_resolution = new LibMenuField(LibRect(m_end->Frame().right + 2, top + 1, 64, 19),
                                    name.Formatted("%s_resolution", key), kFontSize);
    m_color = new LibColorButton({m_resolution->Frame().right + 2, top + 1},
                                 name.Formatted("%s_color", key));
    // The parent takes the views over, so the row's pointers are good just as long as the parent
    // keeps them.
    for (BView* view :
         std::initializer_list<BView*>{m_shown, m_start, m_end, m_resolution, m_color})
        parent->AddChild(view);

    m_shown->SetValue(B_CONTROL_ON);
    m_start->SetAlignment(B_ALIGN_RIGHT);
    m_end->SetEnabled(endEnabled);
    m_color->SetChangeCommand(kChanged);

    LibLocaleTime format;
    format.SetShowMinutes(false);
    // Hour 24 is formatted as hour 0, since 24 % 24 is 0, while the message keeps 24. Midnight at
    // the end of the day thus still compares as later than 20.
    for (int32 hour = firstHour; hour <= lastHour; ++hour) {
        auto* message = new BMessage(kEndChosen);
        message->AddString("zone", key);
        message->AddInt32("hours", hour);
        m_end->Add(format.Format(LibTime(hour % kHoursPerDay, 0, 0)), message);
    }
    // Needs the filled menu, because the index is worked out from the hour of the first item.
    SetEndTime(endHour);
    for (const auto& resolution : kResolutions)
        m_resolution->Add(resolution.label, new BMessage(kChanged));
}

void PrefCalendarZone::Save(DailyZoneParameter& zone) const {
    zone.SetShow(IsShown());
    zone.SetTime(static_cast<float>(EndTime()));
    zone.SetTimeResolution(kResolutions[m_resolution->CurrentSelection()].minutes);
    zone.SetColor(m_color->Color());
}

void PrefCalendarZone::Restore(const DailyZoneParameter& zone) {
    m_shown->SetValue(zone.Show());
    // The upper bound lets 24 through, the end of the last zone. The cast drops a fraction, so
    // 17.5 becomes 17.
    if (zone.Time() >= 0 && zone.Time() < kHoursPerDay + 1)
        SetEndTime(static_cast<int32>(zone.Time()));
    for (const auto& [minutes, label] : kResolutions) {
        if (minutes == zone.Resolution())
            m_resolution->SetText(label);
    }
    m_color->SetColor(zone.Color());
}

bool PrefCalendarZone::IsShown() const {
    return m_shown->Value() == B_CONTROL_ON;
}

// The answer 0 for a missing item is also what EndTime() reports when nothing is marked.
int32 PrefCalendarZone::HourAt(int32 index) const {
    const BMenuItem* item = m_end->ItemAt(index);
    return item ? item->Message()->FindInt32("hours") : 0;
}

int32 PrefCalendarZone::EndTime() const {
    return HourAt(m_end->CurrentSelection());
}

void PrefCalendarZone::SetEndTime(int32 hour) {
    // Works because the menu has no gaps: with 11 as the first hour, 17 is at index 6.
    m_end->SetItem(hour - HourAt(0));
}

void PrefCalendarZone::StartAfter(const PrefCalendarZone& previous) {
    // Takes the text and not the hour, so the label has the menu's format. It is a snapshot, to be
    // renewed whenever the previous row's end changes.
    m_start->SetText(LibString().Formatted("%s -", previous.m_end->Text()));
}

float PrefCalendarZone::Bottom() const {
    return m_shown->Frame().bottom;
}
