#include "app/ContactApp.h"

#include "calendar/editor/EventRemindView.h"
#include "foundation/system/LibSound.h"
#include "foundation/text/LibStringList.h"
#include "model/settings/SettingsFolder.h"
#include "model/settings/formats/SharedLayoutData.h"
#include "model/store/ContactDataLooper.h"
#include "preferences/LibPreferenceView.h"
#include "preferences/LibPreferenceWindow.h"
#include "preferences/PanelEntry.h"
#include "translators/TranslatorPanels.h"

namespace {

/// Refills the sound list of the reminder editor in the panel of the event defaults.
void ScanSoundFolder(const LibPreferenceWindow& window) {
    const LibPreferenceView* panel = window.FindPanel("default_events");
    if (!panel)
        return;
    LibStringList sounds;
    lib_media_sound_files(sounds);
    for (int32 index = 0; BView* child = panel->ChildAt(index); ++index) {
        if (auto* reminder = dynamic_cast<EventRemindView*>(child))
            reminder->SetAudioFiles(sounds);
    }
}

} // namespace

void ContactApp::InitPreferences() {
    const auto make = [this] {
        auto* window = new LibPreferenceWindow(SettingsPath("").InitCheck() == B_OK);
        AddPanels(*window, StandardPanels(), Windows());
        AddTranslatorPanels(Formats(), *window);
        window->SetPosition(LibWindow::kCenter);
        return window;
    };
    m_preferenceWindow.UseOrMake(make, [](LibPreferenceWindow&) {});
}

void ContactApp::ShowPreferences(const char* panelLabel) {
    InitPreferences();
    if (!m_path.IsEmpty()) {
        // The contact table writes its layouts into the settings without storing them.
        const ContactData lock;
        ContactData::data->StorePreference(ContactData::data->layouts);
    }
    m_preferenceWindow.Use([&](LibPreferenceWindow& window) {
        // Asking for a window that is open already must not cost the user the edits in it.
        if (!window.HasUnsavedEdits())
            window.UpdateCurrentState();
        ScanSoundFolder(window);
        if (panelLabel)
            window.ShowPanel(panelLabel);
        window.Pop();
    });
}

void ContactApp::SettlePreferences() {
    m_preferenceWindow.Use([](LibPreferenceWindow&) {});
}

void ContactApp::ReloadPreferences() {
    m_preferenceWindow.Use([](LibPreferenceWindow& window) { window.FileOpened(); });
}
