#pragma once

#include "model/settings/services/SharedModemData.h"
#include "preferences/SettingsPanel.h"

#include <vector>

class BRadioButton;
class LibMenuButton;

/// The modem's port, its line settings, and tone or pulse dialling.
class PrefDialView : public SettingsPanel<SharedModemData> {
public:
    PrefDialView(const WindowContext& context, const char* key, const char* label);

    void MessageReceived(BMessage* message) override;
    /// Also lists the ports anew.
    void SetDefault() override;

private:
    void SetTo(SharedModemData& settings) override;
    void SetFrom(SharedModemData& settings) override;

    void ListPorts();

    LibMenuButton* m_port;
    BRadioButton* m_tone;
    BRadioButton* m_pulse;
    /// One for each line setting.
    std::vector<LibMenuButton*> m_lineMenus;
};
