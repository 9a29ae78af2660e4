#pragma once

#include "model/settings/formats/SharedContactFormatData.h"
#include "preferences/SettingsPanel.h"
#include "preferences/lists/PrefDetailListView.h"

class BCheckBox;
class LibPictureMenuButton;

/// The named templates by which contacts are copied and printed as text.
class PrefContactFormatView : public SettingsPanel<SharedContactFormatData, PrefDetailListView> {
public:
    PrefContactFormatView(const WindowContext& context, const char* key, const char* label);

    void MessageReceived(BMessage* message) override;
    using SettingsPanel::Validate;
    bool Validate() override;

private:
    void SetTo(SharedContactFormatData& settings) override;
    void SetFrom(SharedContactFormatData& settings) override;
    void ReadEditor(Row& row) const override;
    void ShowInEditor(const Row* row) override;
    void InsertChosenTag();

    LibPictureMenuButton* m_tagButton;
    BCheckBox* m_stripBox;
};
