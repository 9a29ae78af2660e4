#pragma once

#include "model/settings/SharedStringCodeData.h"

/// The countries offered for addresses.
class SharedCountryData : public SharedStringCodeData {
public:
    static constexpr char kName[] = "country";

    /// A scratch copy, which starts empty.
    SharedCountryData() : SharedStringCodeData(kName, 0) {}
    explicit SharedCountryData(uint32 notifyCode) : SharedStringCodeData(kName, notifyCode) {
        SharedCountryData::SetDefault();
    }

    void SetDefault() override;
};
