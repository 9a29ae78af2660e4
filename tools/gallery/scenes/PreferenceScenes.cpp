#include "PanelPictures.h"
#include "preferences/PanelEntry.h"
#include "support/LiveFormats.h"
#include "support/driver/DriverMenus.h"
#include "support/store/RunningStore.h"
#include "translators/TranslatorFormats.h"
#include "translators/TranslatorPanels.h"

SCENE(preferences) {
    const RunningStore store;
    gallery::SavePanels(StandardPanels());
}

SCENE(preferences_translators) {
    const RunningStore store;
    LiveFormats formats;
    const ShownPreferences preferences;
    driver::Change(preferences.Window(),
                   [&] { AddTranslatorPanels(*formats, *preferences.Window()); });
    preferences.ShowPanel("Translator");
    gallery::Save(preferences.Window(), "translator");
    for (const TranslatorFormat* format :
         {&kVcalendarFormat, &kVcardFormat, &kLdifFormat, &kMailFormat, &kPeopleFormat}) {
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
        gallery::SaveBox([&] { driver::ClickCloseBox(preferences.Window()); }, "unsaved", "No");
    }

    {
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
    for (const std::string& zone : zones)
        preferences.Click(zone + "_availability");
    gallery::SaveBox([&] { preferences.Save(); }, "no_zone");
    preferences.Click("morning_availability");
    preferences.Click("after_noon_availability");
    gallery::SaveBox([&] { preferences.Save(); }, "split_zones");
}
