#pragma once

#include "model/settings/defaults/SharedContactData.h"
#include "preferences/SettingsPanel.h"

class AccessMenu;
class LibMenuButton;
class LibStringView;

/// What new contacts start from, and the contact that stands for the user.
class PrefContactView : public SettingsPanel<SharedContactData> {
public:
    PrefContactView(const WindowContext& context, const char* key, const char* label);

    void MessageReceived(BMessage* message) override;
    void PanelSaved(const char* key) override;
    /// Keeps the owner.
    void SetDefault() override;

private:
    void SetTo(SharedContactData& settings) override;
    void SetFrom(SharedContactData& settings) override;

    void BuildAddressMenu();
    void BuildCountryMenu();
    /// The empty name marks nothing.
    void MarkCountry(const LibString& name);
    void SetOwner(uint32 uid);
    void ChooseOwner() const;
    void OwnerChosen(const BMessage& message);
    void PostToFinder(BMessage request) const;

    AccessMenu* m_access;
    LibMenuButton* m_country;
    LibMenuButton* m_address;
    LibStringView* m_ownerName;
    uint32 m_owner = 0;
};
