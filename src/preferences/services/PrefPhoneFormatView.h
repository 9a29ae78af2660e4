#pragma once

#include "model/settings/formats/SharedPhoneFormatData.h"
#include "preferences/SettingsPanel.h"

class BCheckBox;
class LibEditEntry;
class LibMenuField;
class PanelTextEntry;

/// The places that the user dials from. It shows one region of its own copy of the list at a time.
class PrefPhoneFormatView : public SettingsPanel<SharedPhoneFormatData> {
public:
    PrefPhoneFormatView(const WindowContext& context, const char* key, const char* label);

    void MessageReceived(BMessage* message) override;

private:
    enum class Naming { None, NewRegion, Rename };

    void SetTo(SharedPhoneFormatData& settings) override;
    void SetFrom(SharedPhoneFormatData& settings) override;

    void AddRegionChoice(BBox* box);
    void AddRules(BBox* box);

    /// Rebuilds the menu, and shows the current region.
    void ShowRegions();
    void MarkCurrent();
    void ShowRules();
    /// Writes the fields into the current region.
    void KeepRules();

    void SwitchRegion();
    void RemoveRegion();

    void BeginNaming(Naming naming);
    /// The name field and its buttons take the menu's place, unless `naming` is `None`.
    void SetNaming(Naming naming);
    void ConfirmName();
    /// Tells the user when it is not.
    bool IsUsable(const LibString& name) const;
    void RenameRegion(const LibString& name);

    pimPhoneRegionList m_regions;
    Naming m_naming = Naming::None;

    LibMenuField* m_menu = nullptr;
    LibEditEntry* m_name = nullptr;
    BView* m_confirm = nullptr;
    BView* m_cancel = nullptr;
    BCheckBox* m_dialAreaCode = nullptr;
    PanelTextEntry* m_outsideLine = nullptr;
    PanelTextEntry* m_longDistance = nullptr;
    PanelTextEntry* m_areaCode = nullptr;
};
