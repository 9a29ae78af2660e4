#pragma once

#include "model/settings/SharedStringData.h"

/// The suffixes offered for names.
class SharedSuffixData : public SharedStringData {
public:
    static constexpr char kName[] = "suffix";

    /// A scratch copy, which starts empty.
    SharedSuffixData() : SharedStringData(kName, 0) {}
    explicit SharedSuffixData(uint32 notifyCode) : SharedStringData(kName, notifyCode) {
        SharedSuffixData::SetDefault();
    }

    void SetDefault() override;
};
