#pragma once

#include "model/settings/SharedStringData.h"

/// The prefixes offered for names.
class SharedPrefixData : public SharedStringData {
public:
    static constexpr char kName[] = "prefix";

    /// A scratch copy, which starts empty.
    SharedPrefixData() : SharedStringData(kName, 0) {}
    explicit SharedPrefixData(uint32 notifyCode) : SharedStringData(kName, notifyCode) {
        SharedPrefixData::SetDefault();
    }

    void SetDefault() override;
};
