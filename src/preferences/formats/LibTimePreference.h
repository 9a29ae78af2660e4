#pragma once

#include "model/settings/formats/SharedTimeData.h"
#include "preferences/SettingsPanel.h"

class BCheckBox;
class BRadioButton;
class LibMenuButton;
class PanelTextEntry;
class SampleBox;

/// How times of day are written, with a sample.
class LibTimePreference : public SettingsPanel<SharedTimeData> {
public:
    LibTimePreference(const WindowContext& context, const char* key, const char* label);

    void MessageReceived(BMessage* message) override;

    void SetState(const LibLocaleTime& format);
    void SetTo(const LibLocaleTime& format) { SetState(format); }
    /// Whether minutes are shown, and the 24-hour suffix, stay as they are.
    void GetState(LibLocaleTime& format) const;

private:
    void SetTo(SharedTimeData& settings) override { SetTo(settings.Format()); }
    void SetFrom(SharedTimeData& settings) override { GetState(settings.Format()); }

    /// Also enables the suffix controls, for the 12-hour clock alone.
    void UpdateSample();

    BRadioButton* m_12Hours;
    BRadioButton* m_24Hours;
    BCheckBox* m_showSuffix;
    PanelTextEntry* m_beforeNoon;
    PanelTextEntry* m_afterNoon;
    BCheckBox* m_showSeconds;
    LibMenuButton* m_separator;
    SampleBox* m_sample;
};
