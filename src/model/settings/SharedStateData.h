#pragma once

#include "model/settings/SharedStringCodeData.h"

/// The states and provinces offered for addresses.
class SharedStateData : public SharedStringCodeData {
public:
    static constexpr char kName[] = "state";

    /// A scratch copy, which starts empty.
    SharedStateData() : SharedStringCodeData(kName, 0) {}
    explicit SharedStateData(uint32 notifyCode) : SharedStringCodeData(kName, notifyCode) {
        SharedStateData::SetDefault();
    }

    void SetDefault() override;
};
