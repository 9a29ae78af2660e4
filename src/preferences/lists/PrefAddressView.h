#pragma once

#include "model/settings/kinds/SharedAddressLocationData.h"
#include "preferences/KindsPanel.h"
#include "preferences/PrefTableView.h"

/// The kinds of postal address, and the optional fields that the card shows for each.
class PrefAddressView : public KindsPanel<SharedAddressLocationData, PrefTableView> {
public:
    PrefAddressView(const WindowContext& context, const char* key, const char* label);

    using KindsPanel::Validate;
    bool Validate() override;
    bool AboutToRemoveItem() override;

private:
    void SetTo(SharedAddressLocationData& settings) override;
    void SetFrom(SharedAddressLocationData& settings) override;
};
