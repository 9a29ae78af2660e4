#pragma once

#include "model/settings/SharedGeneralData.h"
#include "preferences/SettingsPanel.h"

class BCheckBox;

/// Tool tips, the tip of the day, and the back-up of a data file that is opened.
class PrefGeneralView : public SettingsPanel<SharedGeneralData> {
public:
    PrefGeneralView(const WindowContext& context, const char* key, const char* label);

    void MessageReceived(BMessage* message) override;

private:
    void SetTo(SharedGeneralData& settings) override;
    void SetFrom(SharedGeneralData& settings) override;

    BCheckBox* m_tips;
    BCheckBox* m_tipOfDay;
    BCheckBox* m_backup;
};
