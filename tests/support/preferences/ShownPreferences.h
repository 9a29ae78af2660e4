#pragma once

#include "model/context/WindowContext.h"
#include "model/store/ContactDataLooper.h"
#include "preferences/LibPreferenceView.h"
#include "preferences/LibPreferenceWindow.h"
#include "preferences/PanelEntry.h"
#include "support/driver/Driver.h"

/// The preference window on the screen, for the length of a scope. Make it after the store.
class ShownPreferences {
public:
    explicit ShownPreferences(std::span<const PanelEntry> panels = StandardPanels()) {
        auto* window = new LibPreferenceWindow(true);
        AddPanels(*window, panels, WindowContext::Of(*ContactData::data));
        window->SetPosition(LibWindow::kCenter);
        m_window = driver::Show(window);
    }

    LibPreferenceWindow* Window() const { return m_window.get(); }
    template <typename View = BView>
    View* Get(const std::string& path) const {
        return driver::Get<View>(Window(), path);
    }

    void ShowPanel(const char* label) const {
        driver::Change(Window(), [&] { Window()->ShowPanel(label); });
    }
    void Click(const std::string& path) const { driver::Click(Window(), path); }
    void Save() const { Click("save_button"); }

    bool IsDirty(const char* key) const {
        bool dirty = false;
        driver::Inspect(Window(), [&] { dirty = Window()->FindPanel(key)->IsDirty(); });
        return dirty;
    }

private:
    driver::OwnedWindow<LibPreferenceWindow> m_window;
};
