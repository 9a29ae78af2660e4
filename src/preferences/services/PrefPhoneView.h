#pragma once

#include "model/settings/kinds/SharedPhoneLocaleData.h"
#include "preferences/KindsPanel.h"
#include "preferences/PrefTableView.h"

class PanelTextEntry;

/// The kinds of telephone number under a heading for each type, and how numbers are written.
class PrefPhoneView : public KindsPanel<SharedPhoneLocaleData, PrefTableView> {
public:
    PrefPhoneView(const WindowContext& context, const char* key, const char* label);

    void MessageReceived(BMessage* message) override;
    using KindsPanel::Validate;
    bool Validate() override;
    bool AboutToRemoveItem() override;

private:
    void SetTo(SharedPhoneLocaleData& settings) override;
    void SetFrom(SharedPhoneLocaleData& settings) override;

    PanelTextEntry* m_areaCodeMask;
    PanelTextEntry* m_numberMask;
    PanelTextEntry* m_extensionMark;
};
