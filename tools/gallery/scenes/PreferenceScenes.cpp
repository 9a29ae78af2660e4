/*
 * Opens the preferences window, makes edits in its panels and pictures both the panels and the
 * boxes that refuse or question those edits. A refused save leaves the edits in place, so blocks
 * either correct them before the next step or start again with a new window. Helpers cover what
 * recurs: replacing a field's text, reading the open alert, and removing entries until the last is
 * kept. Where translator panels are shown, the formats are declared before the window, so they
 * outlive the panels that use them.
 */
#include "PanelPictures.h"
#include "model/settings/SettingsFolder.h"
#include "platform/interface/dialogs/BAlert.h"
#include "platform/interface/text/BTextView.h"
#include "preferences/PanelEntry.h"
#include "support/LiveFormats.h"
#include "support/driver/DriverMenus.h"
#include "support/preferences/PanelTable.h"
#include "support/store/RunningStore.h"
#include "translators/TranslatorFormats.h"
#include "translators/TranslatorPanels.h"

#include <sys/stat.h>

namespace {

// Gives an empty string when no alert is open or the one found is not a BAlert, so callers need no
// null check. The text is read under Inspect because it belongs to the alert's own thread.
std::string AlertText() {
    auto* alert = dynamic_cast<BAlert*>(driver::FindAlert());
    std::string text;
    if (alert)
        driver::Inspect(alert, [&] { text = alert->TextView()->Text(); });
    return text;
}

/// Removes entries through their question until the box that keeps the last one comes instead.
void RemoveAllButOne(const std::function<void()>& remove) {
    for (;;) {
        remove();
        if (!driver::WaitUntil([] { return driver::FindAlert() != nullptr; }))
            driver::Fail("no box for a removal");
        // The wording tells the question from the box that refuses. On return that refusing box is
        // still open, so the caller pictures it with an empty SaveBox action and must not trigger
        // anything in between.
        if (!AlertText().starts_with("Are you certain"))
            return;
        driver::AnswerAlert("Remove");
    }
}

// Replaces the whole text of a field by keyboard: focus, select all, delete, type. The separate
// Backspace matters when text is empty, since typing nothing would leave the selected text where
// it is.
void TypeInto(const ShownPreferences& preferences, const char* name, const std::string& text) {
    BView* view = preferences.Get(name);
    driver::Change(preferences.Window(), [&] { view->MakeFocus(true); });
    driver::PressKey('a', B_COMMAND_KEY);
    driver::PressKey(B_BACKSPACE);
    driver::Type(text);
}

} // namespace

SCENE(preferences) {
    const RunningStore store;
    gallery::SavePanels(StandardPanels());
}

SCENE(preferences_translators) {
    const RunningStore store;
    LiveFormats formats;
    const ShownPreferences preferences;
    // The translator panels are not part of the window from the start, so they are added before
    // ShowPanel can find one by name.
    driver::Change(preferences.Window(),
                   [&] { AddTranslatorPanels(*formats, *preferences.Window()); });
    preferences.ShowPanel("Translator");
    gallery::Save(preferences.Window(), "translator");
    for (const TranslatorFormat* format :
         {&kVcalendarFormat, &kVcardFormat, &kLdifFormat, &kMailFormat, &kPeopleFormat}) {
        // The label finds the panel on screen, while the key names the picture.
        preferences.ShowPanel(format->label);
        gallery::Save(preferences.Window(), format->key);
    }
}

// Duplicates are found by some part of a contact, or by none at all.
SCENE(preferences_translators_questions) {
    const RunningStore store;
    LiveFormats formats;
    const ShownPreferences preferences;
    driver::Change(preferences.Window(),
                   [&] { AddTranslatorPanels(*formats, *preferences.Window()); });
    preferences.ShowPanel("Translator");
    driver::PickFromField(preferences.Window(), "dup_action", "Prompt");
    // A click switches a part on or off. These two take away the parts that are on, which leaves
    // nothing to compare by.
    for (const char* part : {"first_name", "last_name"})
        preferences.Click(part);
    gallery::SaveBox([&] { preferences.Save(); }, "no_criteria");
}

SCENE(region_name) {
    const RunningStore store;
    const ShownPreferences preferences;
    preferences.ShowPanel("Telephone");
    driver::PickFromField(preferences.Window(), "_region", "Rename…");
    gallery::Save(preferences.Window(), "rename");
}

SCENE(contact_format_tags) {
    const RunningStore store;
    const ShownPreferences preferences;
    preferences.ShowPanel("Format");
    // Selects the first row of the table, so the tags menu opened next has a format to act on.
    // That menu stays open for the picture.
    driver::Click({driver::Get(preferences.Window(), "contact_format/table"), BPoint(40, 5)});
    driver::Click(preferences.Window(), "tags");
    gallery::Save(preferences.Window());
    driver::CloseMenus();
}

SCENE(filter_name) {
    const RunningStore store;
    const ShownPreferences preferences;
    preferences.ShowPanel("Filter");
    driver::PickFromField(preferences.Window(), "filter", "Edit");
    gallery::Save(preferences.Window(), "rename");
}

// What the panels refuse to save, and what closing the window asks of edits not saved.
SCENE(preference_questions) {
    const RunningStore store;
    {
        const ShownPreferences preferences;
        preferences.ShowPanel("Numeric");
        driver::PickFromField(preferences.Window(), "thousands_sep", ". (Period)");
        gallery::SaveBox([&] { preferences.Save(); }, "same_separators");
        // Relies on the save refused just before: the edit is still pending, so closing the window
        // has to ask about it.
        gallery::SaveBox([&] { driver::ClickCloseBox(preferences.Window()); }, "unsaved", "No");
    }

    {
        // A new window, so no edits from the separators are left to interfere. Both questions are
        // answered with Cancel, which keeps the region and the filter.
        const ShownPreferences preferences;
        // Before a region or a filter goes.
        for (const auto& [panel, field, state] :
             {std::tuple{"Telephone", "_region", "remove_region"},
              {"Filter", "filter", "remove_filter"}}) {
            preferences.ShowPanel(panel);
            gallery::SaveBox([&] { driver::PickFromField(preferences.Window(), field, "Remove"); },
                             state, "Cancel");
        }
    }

    const ShownPreferences preferences;
    preferences.ShowPanel("Daily");
    const std::string zones[] = {"morning", "before_noon", "after_noon", "evening", "night"};
    // One click on each of the five zones switches it off, so none is left to save.
    for (const std::string& zone : zones)
        preferences.Click(zone + "_availability");
    gallery::SaveBox([&] { preferences.Save(); }, "no_zone");
    // Switches the first and third zones back on. The second, before_noon, stays off between them,
    // so the chosen hours are no longer one unbroken stretch.
    preferences.Click("morning_availability");
    preferences.Click("after_noon_availability");
    gallery::SaveBox([&] { preferences.Save(); }, "split_zones");
}

// What the panels of kinds and lists refuse to save or ask before they lose something. Each
// refusal leaves its panel with edits, so each has a window of its own.
SCENE(list_refusals) {
    const RunningStore store;
    {
        const ShownPreferences preferences;
        preferences.ShowPanel("Telephones");
        // The text has no # to stand for a digit, so it is no mask for a number.
        TypeInto(preferences, "number_format", "none");
        gallery::SaveBox([&] { preferences.Save(); }, "no_number_mask");
        // A valid mask goes back in first. Otherwise the next save would stop at the mask again
        // and not get to the emptied prefix.
        TypeInto(preferences, "number_format", "###-####");
        TypeInto(preferences, "long_distance_dial_out", "");
        gallery::SaveBox([&] { preferences.Save(); }, "no_extension_prefix");
        const PanelTable table(preferences);
        gallery::SaveBox([&] { table.Remove(1); }, "remove_telephone", "Cancel");
    }
    {
        const ShownPreferences preferences;
        preferences.ShowPanel("Address");
        const PanelTable table(preferences);
        gallery::SaveBox([&] { table.Remove(0); }, "remove_address", "Remove");
        // Removing index 0 each time works for any number of addresses, since the rest move up.
        // Texts is read afresh on every pass, and each removal waits for its own question to be
        // answered.
        while (!table.Texts().empty()) {
            table.Remove(0);
            driver::AnswerAlert("Remove");
        }
        gallery::SaveBox([&] { preferences.Save(); }, "no_address");
    }
    {
        const ShownPreferences preferences;
        preferences.ShowPanel("Priority");
        PanelTable(preferences).Add("");
        gallery::SaveBox([&] { preferences.Save(); }, "blank_priority");
    }
    {
        const ShownPreferences preferences;
        preferences.ShowPanel("Country");
        PanelTable(preferences).Add("Atlantis");
        gallery::SaveBox([&] { preferences.Save(); }, "no_abbreviation", "Cancel");
    }
    {
        const ShownPreferences preferences;
        preferences.ShowPanel("Format");
        // The line break ends the entry of the name, which repeats that of a format already in the
        // list.
        PanelTable(preferences).Add("E-mail List\n");
        gallery::SaveBox([&] { preferences.Save(); }, "same_format_names");
    }
    const ShownPreferences preferences;
    preferences.ShowPanel("Layouts");
    const PanelTable table(preferences);
    // Unlike the addresses above, layouts go without a question, so no alert is answered in this
    // loop.
    while (!table.Texts().empty())
        table.Remove(0);
    gallery::SaveBox([&] { preferences.Save(); }, "no_layout");
}

// Regions and filters are named in a field of their own, and the last one stays.
SCENE(naming_refusals) {
    const RunningStore store;
    const ShownPreferences preferences;
    BWindow* window = preferences.Window();
    preferences.ShowPanel("Telephone");
    // Leaves the new region's name empty, so the click on "check" is refused. The field stays open
    // after the box, ready for "Home", a name already taken.
    driver::PickFromField(window, "_region", "New…");
    gallery::SaveBox([&] { preferences.Click("check"); }, "no_region_name");
    driver::Type("Home");
    gallery::SaveBox([&] { preferences.Click("check"); }, "region_taken");
    // Gives up the new name, so that the removals start from the regions as they were.
    preferences.Click("cross");
    RemoveAllButOne([&] { driver::PickFromField(window, "_region", "Remove"); });
    // The action is empty because RemoveAllButOne returned with this box already on screen.
    gallery::SaveBox([] {}, "last_region");
    preferences.Save();

    preferences.ShowPanel("Filter");
    driver::PickFromField(window, "filter", "Edit");
    TypeInto(preferences, "filter_name", "");
    gallery::SaveBox([&] { preferences.Click("check"); }, "no_filter_name");
    preferences.Click("cancel");
    RemoveAllButOne([&] { driver::PickFromField(window, "filter", "Remove"); });
    gallery::SaveBox([] {}, "last_filter");
}

// The settings for new files go to a file of their own, which may be beyond reach.
SCENE(preferences_not_written) {
    const RunningStore store;
    const ShownPreferences preferences;
    // A folder at the path of the settings file keeps the file from being written there. mkdir
    // also fails if something has that name already, and the scene then stops instead of picturing
    // the wrong state.
    if (mkdir(SettingsPath("general").Path(), 0700) != 0)
        driver::Fail("cannot make a folder in the way of the settings");
    preferences.Click("new_files");
    // Makes an edit after the switch to new_files, so that the save has something to write to the
    // blocked path.
    preferences.Click("tool_tips");
    gallery::SaveBox([&] { preferences.Save(); }, "new_files");
}

// The vCard panel needs a default for each map, and a subject for notes. A new file's maps have
// their defaults, and each is taken away and given back in turn.
SCENE(vcard_refusals) {
    LiveFormats formats;
    const RunningStore store;
    const ShownPreferences preferences;
    LibPreferenceWindow* window = preferences.Window();
    driver::Change(window, [&] { AddTranslatorPanels(*formats, *window); });
    preferences.ShowPanel(kVcardFormat.label);
    for (const auto& [map, source, mark, state] :
         {std::tuple{"address", "Work", "adr_default", "no_default_address"},
          {"phone", "Work", "phone_default", "no_default_telephone"},
          {"email", "Internet", "email_default", "no_default_email"}}) {
        driver::PickFromField(window, map, source);
        driver::Click(window, mark);
        gallery::SaveBox([&] { preferences.Save(); }, state);
        // The second click restores the default. Without it, the save for "phone" would still be
        // stopped by the address.
        driver::Click(window, mark);
    }
    // Two spaces rather than nothing, which shows that a blank subject counts as none.
    TypeInto(preferences, "subject", "  ");
    gallery::SaveBox([&] { preferences.Save(); }, "no_subject");
}
