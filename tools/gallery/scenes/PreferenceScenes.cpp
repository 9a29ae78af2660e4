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
