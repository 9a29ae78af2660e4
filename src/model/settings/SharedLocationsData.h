#pragma once

#include "model/settings/SharedStringData.h"

/// The locations offered for events.
class SharedLocationsData : public SharedStringData {
public:
    static constexpr char kName[] = "locations";

    /// A scratch copy, which starts empty.
    SharedLocationsData() : SharedStringData(kName, 0) {}
    explicit SharedLocationsData(uint32 notifyCode) : SharedStringData(kName, notifyCode) {
        SharedLocationsData::SetDefault();
    }

    void SetDefault() override;
};
