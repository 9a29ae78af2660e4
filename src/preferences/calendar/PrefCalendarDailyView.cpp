/*
 * Edits the day view's zones, grid style and scroll option, with a PrefCalendarZone row for each
 * entry of a fixed table. An end chosen in a row comes back as kEndChosen and is passed to the
 * neighbouring rows, whose ends give way in turn until they no longer clash; other changes just
 * mark the panel dirty. Loading fills the rows first and then runs the same adjustment, which also
 * writes the start labels. Rows, table entries and stored zones are matched by position, so the
 * three must keep one order.
 */
#include "preferences/calendar/PrefCalendarDailyView.h"

#include "platform/interface/controls/BCheckBox.h"
#include "toolkit/shell/LibLayout.h"
#include "toolkit/shell/MessageBoxes.h"
#include "toolkit/widgets/colours/LibColorButton.h"
#include "toolkit/widgets/menus/LibMenuButton.h"

namespace {

// The hour ranges of neighbours overlap, so ends can clash, yet they leave room for a pushed end:
// "before_noon" ends at 14 at the latest, and the 15 that this may force on "after_noon" is within
// its 11 to 19.
constexpr struct {
    const char* key;
    const char* label;
    int32 firstHour;
    int32 lastHour;
    int32 endHour;
} kZones[DailyZoneParameters::kCount] = {
    {"morning", "Morning", 1, 11, 7},         {"before_noon", "Before Noon", 4, 14, 12},
    {"after_noon", "After Noon", 11, 19, 17}, {"evening", "Evening", 16, 20, 20},
    {"night", "Night", 24, 24, 24},
};

/// The last zone, which always ends at midnight.
constexpr size_t kNight = std::size(kZones) - 1;

/// In the order of the grid styles.
constexpr const char* kGrids[] = {"None", "Grey", "Color"};

} // namespace

PrefCalendarDailyView::PrefCalendarDailyView(const WindowContext& context, const char* key,
                                             const char* label)
    : SettingsPanel(context, context.daily, key, label) {
    BPoint place(8, 45);
    for (const auto& zone : kZones) {
        // Night has the same first and last hour, 24, so the last argument is false and its end
        // menu is disabled.
        m_zones.emplace_back(this, zone.key, zone.label, place, zone.firstHour, zone.lastHour,
                             zone.endHour, zone.firstHour < zone.lastHour);
        place.y += 25;
    }
    m_grid = Adopt(new LibMenuButton({8, 15}, "grid", "Grid", 50, 100));
    for (const char* grid : kGrids)
        m_grid->AddItem(grid, new BMessage(PrefCalendarZone::kChanged));
    // Placed by the bottom of the last row, so the rows must exist by now.
    m_scroll = Adopt(new BCheckBox(LibRect(8, m_zones.back().Bottom() + 10, 90, 20), "scroll",
                                   "Scroll", new BMessage(PrefCalendarZone::kChanged)));
    // Ends in SetTo() with a scratch object, which touches the rows and both controls; it has to
    // come last.
    SetDefault();
}

void PrefCalendarDailyView::MessageReceived(BMessage* message) {
    if (message->what == PrefCalendarZone::kEndChosen)
        EndChosen(*message);
    else if (message->what == PrefCalendarZone::kChanged)
        Dirty(true);
}

void PrefCalendarDailyView::DetachedFromWindow() {
    LibColorButton::HideChooser();
}

bool PrefCalendarDailyView::Validate() {
    LibColorButton::HideChooser();
    int32 runs = 0;
    bool inRun = false;
    // A run starts at a shown row that follows a hidden one or opens the list. Morning and Evening
    // alone make two runs and are refused; Morning and Before Noon make one.
    for (const PrefCalendarZone& zone : m_zones) {
        if (zone.IsShown() && !inRun)
            ++runs;
        inRun = zone.IsShown();
    }
    if (runs == 0)
        LibError("At least one zone needs to be selected. Please select a zone.");
    else if (runs > 1)
        LibError("Selection to display needs to be continguous.");
    return runs == 1;
}

void PrefCalendarDailyView::EndChosen(const BMessage& message) {
    // The row's menu has already marked the new end, so what remains is to find the row's index
    // and adjust its neighbours.
    const LibString key(message.FindString("zone"));
    for (size_t zone = 0; zone < kNight; ++zone) {
        if (key == kZones[zone].key)
            ChangeStartTime(zone, message.FindInt32("hours"));
    }
    Dirty(true);
}

// Calls itself through MoveEnd() in the direction of the push. If Morning's end goes to 11 while
// Before Noon ends at 5, the latter moves to 12, and After Noon is then checked against 12. The
// push does not bounce back, since Morning's 11 is not above 12. Night's end stays fixed, but its
// start label follows Evening.
void PrefCalendarDailyView::ChangeStartTime(size_t zone, int32 hours) {
    m_zones[zone + 1].StartAfter(m_zones[zone]);
    if (zone + 1 < kNight && m_zones[zone + 1].EndTime() < hours)
        MoveEnd(zone + 1, hours + 1);
    if (zone > 0 && m_zones[zone - 1].EndTime() > hours)
        MoveEnd(zone - 1, hours - 1);
}

void PrefCalendarDailyView::MoveEnd(size_t zone, int32 hours) {
    m_zones[zone].SetEndTime(hours);
    // Reads the end back from the row, as an hour that the menu lacks leaves the old one in place.
    ChangeStartTime(zone, m_zones[zone].EndTime());
}

void PrefCalendarDailyView::SetTo(SharedDailyCalendarData& settings) {
    for (int32 index = 0; PrefCalendarZone & zone : m_zones)
        zone.Restore(settings.Zones().ZoneAt(index++));
    m_scroll->SetValue(settings.Scroll());
    m_grid->SetItem(settings.Grid());
    // Waits until the rows are loaded, because each step compares a row with both neighbours.
    for (size_t zone = 0; zone < kNight; ++zone)
        ChangeStartTime(zone, m_zones[zone].EndTime());
}

void PrefCalendarDailyView::SetFrom(SharedDailyCalendarData& settings) {
    for (int32 index = 0; const PrefCalendarZone& zone : m_zones)
        zone.Save(settings.Zones().ZoneAt(index++));
    settings.SetScroll(m_scroll->Value() == B_CONTROL_ON);
    settings.SetGrid(m_grid->CurrentSelection());
}
