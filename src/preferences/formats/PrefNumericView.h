#pragma once

#include "model/settings/formats/SharedNumericData.h"
#include "preferences/SettingsPanel.h"

class LibMenuButton;
class SampleBox;

/// The separators with which numbers are written, with a sample.
class PrefNumericView : public SettingsPanel<SharedNumericData> {
public:
    PrefNumericView(const WindowContext& context, const char* key, const char* label);

    void MessageReceived(BMessage* message) override;
    using SettingsPanel::Validate;
    bool Validate() override;
    /// Unlike the format's own default, this one separates the thousands.
    void SetDefault() override;

    void SetTo(const qLocaleNumeric& format);
    /// The number of decimal places stays as it is.
    void SetFrom(qLocaleNumeric& format) const;

private:
    void SetTo(SharedNumericData& settings) override { SetTo(settings.Format()); }
    void SetFrom(SharedNumericData& settings) override { SetFrom(settings.Format()); }

    void UpdateSample();

    LibMenuButton* m_thousands;
    LibMenuButton* m_decimal;
    SampleBox* m_sample;
};
