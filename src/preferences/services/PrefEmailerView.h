#pragma once

#include "model/settings/services/SharedEmailerData.h"
#include "preferences/SettingsPanel.h"

#include <string>
#include <vector>

class LibMenuButton;

/// The program that composes e-mail. Those that are not installed cannot be chosen.
class PrefEmailerView : public SettingsPanel<SharedEmailerData> {
public:
    PrefEmailerView(const WindowContext& context, const char* key, const char* label);

    void MessageReceived(BMessage* message) override;
    /// Marks the program that the system prefers for e-mail.
    void SetDefault() override;

    /// The mark stays where it is when no listed program has this signature.
    void SetMailer(const char* signature);

private:
    void SetTo(SharedEmailerData& settings) override { SetMailer(settings.Signature()); }
    void SetFrom(SharedEmailerData& settings) override;

    void AddProgram(const std::string& line);

    LibMenuButton* m_programs;
    /// In the order of the menu's items.
    std::vector<std::string> m_signatures;
};
