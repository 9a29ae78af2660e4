/*
 * Drives the preferences window as a user does, with picks, clicks and typed text, and then
 * compares the settings behind it. Settings of the open file are read through Live() under a
 * ContactData lock; those for new files are loaded into a separate object with SetFromSystem.
 * Where a panel has to show a certain state, the test changes the settings before it shows the
 * panel. Alerts are answered by the name of a button, and the text that comes back is checked too.
 */
#include "card/properties/PropertiesList.h"
#include "model/Commands.h"
#include "model/settings/calendar/SharedCalendarData.h"
#include "model/settings/calendar/SharedDailyCalendarData.h"
#include "model/settings/calendar/SharedEventFilterData.h"
#include "model/settings/calendar/SharedPriorityData.h"
#include "model/settings/calendar/SharedSnoozeData.h"
#include "model/settings/defaults/SharedContactData.h"
#include "model/settings/defaults/SharedEventDefaultsData.h"
#include "model/settings/formats/SharedLayoutData.h"
#include "model/settings/formats/SharedTimeData.h"
#include "model/settings/kinds/SharedPropertyData.h"
#include "model/settings/lists/ListSettings.h"
#include "model/settings/services/SharedMapData.h"
#include "platform/interface/controls/BControl.h"
#include "platform/interface/controls/BStringView.h"
#include "support/driver/DriverMenus.h"
#include "support/driver/RunningApplication.h"
#include "support/preferences/PanelTable.h"
#include "support/store/RunningStore.h"
#include "toolkit/entry/LibEditTime.h"
#include "toolkit/widgets/menus/LibMenuButton.h"

#include <gtest/gtest.h>

using namespace driver;

namespace {

using Texts = std::vector<std::string>;

/// The windows are idle whenever a test reads the settings.
class Panels : public testing::Test {
protected:
    void Pick(const char* field, const char* label) const {
        PickFromField(preferences.Window(), field, label);
    }

    /// Leaves the focus in the entry.
    void TypeInto(const char* name, const std::string& text) const {
        BView* view = preferences.Get(name);
        Change(preferences.Window(), [&] { view->MakeFocus(true); });
        // Selects all of the old text, so that what is typed replaces it instead of being added.
        PressKey('a', B_COMMAND_KEY);
        Type(text);
    }

    // Name the class for a view that is not a LibMenuButton, since Text() is called on exactly
    // this type.
    template <typename View = LibMenuButton>
    std::string TextOf(const char* name) const {
        const View* view = preferences.Get<View>(name);
        std::string text;
        Inspect(preferences.Window(), [&] { text = view->Text(); });
        return text;
    }

    bool IsShown(const char* name) const {
        const BView* view = preferences.Get(name);
        bool shown = false;
        Inspect(preferences.Window(), [&] { shown = !view->IsHidden(); });
        return shown;
    }

    Texts LayoutNames() const {
        // Held while the layouts are walked. The names are copied into strings, so the result can
        // be used after the lock is gone.
        const ContactData lock;
        Texts names;
        for (const TableLayout* layout : Live().layouts.Layouts())
            names.emplace_back(layout->Name());
        return names;
    }

    // Callers hold a ContactData lock for as long as they use the reference.
    static ContactDataLooper& Live() { return *ContactData::data; }

    // The order matters: the application is built first and destroyed last, and the window goes
    // before the store.
    RunningApplication application;
    RunningStore store;
    ShownPreferences preferences;
};

TEST_F(Panels, WeekStartIsSavedForOneDestinationOnly) {
    preferences.ShowPanel("Calendar");
    Pick("weekday", "Monday");
    preferences.Save();
    // Turns the window to the settings for new files. The second save must then leave the open
    // file at Monday.
    preferences.Click("new_files");
    Pick("weekday", "Saturday");
    preferences.Save();

    SharedCalendarData next;
    next.SetFromSystem();
    EXPECT_EQ(next.StartOn(), kSaturday);
    const ContactData lock;
    EXPECT_EQ(Live().calendar.StartOn(), kMonday);
}

TEST_F(Panels, AZoneEndPushesItsNeighboursAlong) {
    preferences.ShowPanel("Daily");
    Pick("evening_end_time", "4 PM");
    // An evening that ends at 4 PM leaves the zone before it an end of 3 PM at the latest, as each
    // zone keeps at least an hour.
    EXPECT_EQ(TextOf<LibMenuField>("after_noon_end_time"), "3 PM");
    EXPECT_EQ(TextOf<LibMenuField>("before_noon_end_time"), "12 PM");

    Pick("before_noon_end_time", "10 AM");
    Pick("after_noon_end_time", "11 AM");
    // Now the push goes the other way: before_noon has to move from 10 AM to 12 PM and after_noon
    // from 11 AM to 1 PM, while the evening can keep its end at 4 PM.
    Pick("morning_end_time", "11 AM");
    EXPECT_EQ(TextOf<BStringView>("before_noon_start_time"), "11 AM -");
    EXPECT_EQ(TextOf<BStringView>("evening_start_time"), "1 PM -");
    Pick("morning_resolution", "30 min");
    preferences.Save();

    const ContactData lock;
    const DailyZoneParameters& zones = Live().daily.Zones();
    // The ends in hours since midnight, from morning to night; 24 is the midnight that closes the
    // day.
    for (int32 index = 0; const float end : {11, 12, 13, 16, 24})
        EXPECT_EQ(zones.Time(index++), end);
    EXPECT_EQ(zones.Resolution(0), 30);
}

TEST_F(Panels, ShownZonesMustBeOneRun) {
    // A click flips a box, and a refused save does not flip it back, so the calls build on each
    // other.
    const auto toggle = [&](const Texts& zones) {
        for (const std::string& zone : zones)
            preferences.Click(zone + "_availability");
        preferences.Save();
    };
    // A refused save leaves the zones shown as they were.
    const auto shown = [] {
        // Taken inside the lambda, so the lock is free again before the window handles the next
        // click.
        const ContactData lock;
        std::vector<bool> flags;
        for (int32 index = 0; index < DailyZoneParameters::kCount; ++index)
            flags.push_back(Live().daily.Zones().Show(index));
        return flags;
    };
    const auto before = shown();
    preferences.ShowPanel("Daily");
    // All five zones start ticked. Without after_noon there is a gap between before_noon and
    // evening.
    toggle({"after_noon"});
    EXPECT_EQ(AnswerAlert("OK"), "Selection to display needs to be continguous.");
    EXPECT_EQ(shown(), before);
    // Unticks the four that are left, so nothing is selected.
    toggle({"morning", "before_noon", "evening", "night"});
    EXPECT_EQ(AnswerAlert("OK"), "At least one zone needs to be selected. Please select a zone.");
    EXPECT_EQ(shown(), before);
    toggle({"night"});
    const ContactData lock;
    // Only night is ticked by now, the last of the zones counted from 0.
    EXPECT_EQ(Live().daily.Zones().FirstShown(), 4);
}

TEST_F(Panels, EventDefaultsKeepTheEditsOfEveryTypeAndWhatIsBeingTyped) {
    {
        // As when another file was opened.
        const ContactData lock;
        Live().categories.Add("Sailing");
        Live().priorities.Add("Someday");
        pimEventDefault* appointment = Live().eventDefaults.Defaults().Find(kEventAppointment);
        appointment->SetCategory("Sailing");
        appointment->SetPriority(Live().priorities.FindIndex("Someday"));
    }
    preferences.ShowPanel("Events");
    // Still being typed when the type changes, so the pick has to take it over for the
    // appointment: 2 * 60 + 5 = 125 minutes.
    TypeInto("duration", "2:05");
    Pick("type", "Launch");
    // A launch shows the time entry in place of the duration.
    EXPECT_TRUE(IsShown("end_time"));
    EXPECT_FALSE(IsShown("duration"));
    Pick("access", "Private");
    Pick("type", "Call");
    preferences.Click("remind_alert");
    preferences.Save();
    // The unit applies to the number that is already there: 15 becomes 15 * 60 minutes.
    Pick("reminder_prior_menu", "hours");
    preferences.Save();
    // A number without a colon counts as minutes. It goes to the call, the type picked last, and
    // leaves the appointment at 125.
    TypeInto("duration", "45");
    preferences.Save();
    preferences.ShowPanel("Snooze");
    // Everything was saved, so leaving the panel must not ask.
    EXPECT_EQ(FindAlert(), nullptr);

    const ContactData lock;
    const pimEventDefaultList& defaults = Live().eventDefaults.Defaults();
    EXPECT_EQ(defaults.Find(kEventAppointment)->Duration(), 125);
    EXPECT_EQ(defaults.Find(kEventAppointment)->Category(), "Sailing");
    EXPECT_EQ(defaults.Find(kEventAppointment)->Priority(), Live().priorities.FindIndex("Someday"));
    EXPECT_EQ(defaults.Find(kEventLaunch)->Access(), kAccessPrivate);
    EXPECT_EQ(defaults.Find(kEventCall)->Duration(), 45);
    EXPECT_EQ(defaults.Find(kEventCall)->Reminder().NotifyMinutes(), 15 * 60);
}

TEST_F(Panels, EventStartTimeFollowsTheTimeFormat) {
    {
        const ContactData lock;
        Live().time.Format().Set24Clock(true);
        Live().eventDefaults.Defaults().Find(kEventAppointment)->SetDefaultStartTime({19, 31, 0});
    }
    preferences.ShowPanel("Events");
    // The entry named end_time shows the default start time of the appointment here.
    EXPECT_EQ(TextOf<LibEditTime>("end_time"), "19:31");

    preferences.ShowPanel("Time");
    preferences.Click("clock_12_hour");
    preferences.Save();
    preferences.ShowPanel("Events");
    EXPECT_EQ(TextOf<LibEditTime>("end_time"), "7:31 PM");
    // Showing the same time in another format is not an edit, so the panel must not count as
    // changed.
    EXPECT_FALSE(preferences.IsDirty("default_events"));
}

TEST_F(Panels, EditingFiltersLeavesTheCurrentOneInForce) {
    {
        const ContactData lock;
        Live().eventFilters.SetCurrent(Live().eventFilters.Filters().Find("Completed"));
    }
    preferences.ShowPanel("Filter");
    Pick("filter", "Add");
    // A name of blanks only counts as empty and is refused. The blanks around " Work " are
    // dropped, as the filter is later found as "Work".
    Type("  ");
    preferences.Click("check");
    EXPECT_EQ(AnswerAlert("OK"), "Please enter a name for the filter.");
    TypeInto("filter_name", " Work ");
    preferences.Click("check");
    Pick("filter", "Edit");
    Type("Done");
    preferences.Click("check");
    preferences.Click("factory_button");
    preferences.Save();
    {
        const ContactData lock;
        // Done is in force while Work is still there, so the edit renamed another filter than the
        // one just added.
        EXPECT_EQ(Live().eventFilters.Current()->Name(), "Done");
        EXPECT_TRUE(Live().eventFilters.Current()->Shows(kStatusTentative));
        EXPECT_NE(Live().eventFilters.Filters().Find("Work"), nullptr);
    }

    // From here on the changes go to the settings for new files, which are read back from the
    // system below.
    preferences.Click("new_files");
    Pick("filter", "Remove");
    EXPECT_EQ(AnswerAlert("Remove"), "Are you certain you wish to remove the filter 'Done'?");
    Pick("filter", "Tentative");
    preferences.Save();
    SharedEventFilterData next;
    next.SetFromSystem();
    EXPECT_EQ(next.Filters().Find("Done"), nullptr);
    // Asserted, because the lines below dereference it.
    ASSERT_NE(next.Current(), nullptr);
    EXPECT_EQ(next.Current()->Name(), "Tentative");
    EXPECT_FALSE(next.Current()->Shows(kStatusNeedsAction));
}

TEST_F(Panels, SnoozeAndMapSaveWhatIsBeingTyped) {
    preferences.ShowPanel("Snooze");
    preferences.Click("dismiss_default");
    Pick("auto_snooze_menu", "hours");
    TypeInto("delay", "123");
    preferences.Save();
    preferences.ShowPanel("Map");
    TypeInto("width", "640");
    preferences.ShowPanel("General");
    // The width is still being typed when the panel is left. The alert shows that the edit was
    // noticed, and "Yes" has to save it.
    EXPECT_EQ(AnswerAlert("Yes"), "Do you wish to save the 'Map' preferences?");

    const ContactData lock;
    // The entry takes two digits, so the 3 of 123 is lost.
    EXPECT_EQ(Live().snooze.Snooze().Delay(), 12);
    // Kept in minutes: 5 hours are 300.
    EXPECT_EQ(Live().snooze.Snooze().AutoSnooze(), 300);
    EXPECT_EQ(Live().snooze.Snooze().Action(), pimSnooze::kDismiss);
    EXPECT_EQ(Live().map.Width(), 640);
    // Saving the width leaves the zoom as it was.
    EXPECT_EQ(Live().map.Zoom(), 8);
}

TEST_F(Panels, NoDefaultCountryIsChosenForTheUser) {
    // Saves first, so it returns what was stored and not what the panel shows.
    const auto savedCountry = [&] {
        preferences.Save();
        const ContactData lock;
        return Live().contactDefaults.Defaults().Country();
    };
    preferences.ShowPanel("Contacts");
    Pick("access", "Private");
    // Neither an edit of another field nor a refresh of the panels may fill in a country. It stays
    // empty until the factory button sets one.
    preferences.Window()->UpdateSharedPanels();
    EXPECT_EQ(savedCountry(), "");
    preferences.Click("factory_button");
    EXPECT_EQ(savedCountry(), "United States");
}

TEST_F(Panels, ALayoutKeepsItsNewNameWhenAnotherRowIsClicked) {
    const PanelTable table(preferences);
    preferences.ShowPanel("Layouts");
    table.Select(0);
    preferences.Click("duplicate_button");
    table.Add("Wide");
    // Clicks another row right after the new one got its name, which must not be lost.
    Click({table.View(), BPoint(40, 5)});
    preferences.Save();
    EXPECT_EQ(LayoutNames(), (Texts{"Default", "Default copy", "Wide"}));

    // The rows below move up after each removal, so row 0 is removed three times.
    for (int removed = 0; removed < 3; ++removed)
        table.Remove(0);
    preferences.Save();
    EXPECT_EQ(AnswerAlert("OK"), "At least one layout needs to be defined. Please enter one.");
    // The refused save leaves the stored layouts alone, though the table is empty. That is why
    // Narrow is the only one after the next save.
    EXPECT_EQ(LayoutNames(), (Texts{"Default", "Default copy", "Wide"}));
    table.Add("Narrow");
    preferences.Save();
    EXPECT_EQ(LayoutNames(), Texts{"Narrow"});
}

TEST_F(Panels, EveryChangeToThePropertiesCanBeSaved) {
    preferences.ShowPanel("Properties");
    auto* list = preferences.Get<PropertiesList>("scroll_view/properties");
    // Saves and returns each property as label=value, so that one comparison covers number, order,
    // names and values.
    const auto saved = [&] {
        preferences.Save();
        const ContactData lock;
        Texts texts;
        for (const pimProperty* property : Live().properties.UserDefined())
            texts.push_back(std::string(property->Label()) + "=" + property->Value().String());
        return texts;
    };
    preferences.Click("add");
    preferences.ShowPanel("General");
    // Throws the added row away, so the list must be empty when the panel is shown again.
    AnswerAlert("No");
    preferences.ShowPanel("Properties");
    Inspect(preferences.Window(), [&] { EXPECT_TRUE(list->IsEmpty()); });

    preferences.Click("add");
    preferences.Save();
    // Row 0 is what "add" made. The text property inserted there becomes row 1, and only that one
    // turns up among the saved texts.
    Change(preferences.Window(), [&] { list->Select(0); });
    PickFromContextMenu({list, BPoint(60, 8)}, {"Insert", "Text"});
    EXPECT_EQ(saved(), Texts{"Text Property="});
    Change(preferences.Window(), [&] { list->Select(1); });
    // Typing with the row selected goes straight into its value; no entry is opened first.
    Type("blue");
    EXPECT_EQ(saved(), Texts{"Text Property=blue"});
    // Changes the label of the row that is still selected; the value "blue" has to stay.
    preferences.Click("rename");
    Type("Eyes");
    EXPECT_EQ(saved(), Texts{"Eyes=blue"});
    // Removing row 0 takes the property in row 1 with it, so nothing is left to save.
    Change(preferences.Window(), [&] { list->Select(0); });
    PickFromContextMenu({list, BPoint(60, 8)}, {"Remove"});
    AnswerAlert("Remove");
    EXPECT_EQ(saved(), Texts{});
}

} // namespace
