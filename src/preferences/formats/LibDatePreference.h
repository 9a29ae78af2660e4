#pragma once

#include "model/settings/formats/SharedDateData.h"
#include "preferences/SettingsPanel.h"

class BCheckBox;
class LibMenuButton;
class PanelTextEntry;
class SampleBox;

/// How dates are written, with a sample.
class LibDatePreference : public SettingsPanel<SharedDateData> {
public:
    LibDatePreference(const WindowContext& context, const char* key, const char* label);

    void MessageReceived(BMessage* message) override;

    void SetTo(const LibLocaleDate& format);
    /// The form of the day stays as it is.
    void GetState(LibLocaleDate& format) const;

private:
    void SetTo(SharedDateData& settings) override { SetTo(settings.Format()); }
    void SetFrom(SharedDateData& settings) override { GetState(settings.Format()); }

    LibMenuButton* AddMenu(float top, const char* name, const char* label);
    /// Relabels the weekday and month items in the marked language.
    void LanguageChange();
    void UpdateSample();

    PanelTextEntry* m_order;
    LibMenuButton* m_weekday;
    LibMenuButton* m_month;
    LibMenuButton* m_year;
    BCheckBox* m_pad;
    LibMenuButton* m_language;
    SampleBox* m_sample;
};
