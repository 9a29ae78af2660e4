#pragma once

#include "model/settings/kinds/SharedEmailAccountData.h"
#include "preferences/KindsPanel.h"
#include "preferences/lists/PrefListView.h"

/// The kinds of e-mail address. It accepts any list, even an empty one.
class PrefEmailView : public KindsPanel<SharedEmailAccountData, PrefListView> {
public:
    PrefEmailView(const WindowContext& context, const char* key, const char* label);

private:
    void SetTo(SharedEmailAccountData& settings) override;
    void SetFrom(SharedEmailAccountData& settings) override;
};
