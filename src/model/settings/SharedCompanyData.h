#pragma once

#include "model/settings/SharedStringData.h"

/// The companies offered for addresses.
class SharedCompanyData : public SharedStringData {
public:
    static constexpr char kName[] = "company";

    /// A scratch copy, which starts empty.
    SharedCompanyData() : SharedStringData(kName, 0) {}
    explicit SharedCompanyData(uint32 notifyCode) : SharedStringData(kName, notifyCode) {
        SharedCompanyData::SetDefault();
    }

    void SetDefault() override;
};
