#pragma once

#include "model/settings/SharedStringData.h"

/// The categories offered for events.
class SharedCategoryData : public SharedStringData {
public:
    static constexpr char kName[] = "category";

    /// A scratch copy, which starts empty.
    SharedCategoryData() : SharedStringData(kName, 0) {}
    explicit SharedCategoryData(uint32 notifyCode) : SharedStringData(kName, notifyCode) {
        SharedCategoryData::SetDefault();
    }

    void SetDefault() override;
};
