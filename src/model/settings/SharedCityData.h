#pragma once

#include "model/settings/SharedStringData.h"

/// The cities offered for addresses.
class SharedCityData : public SharedStringData {
public:
    static constexpr char kName[] = "city";

    /// A scratch copy, which starts empty.
    SharedCityData() : SharedStringData(kName, 0) {}
    explicit SharedCityData(uint32 notifyCode) : SharedStringData(kName, notifyCode) {
        SharedCityData::SetDefault();
    }

    void SetDefault() override;
};
