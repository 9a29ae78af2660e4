#pragma once

#include "model/settings/SharedStringData.h"

/// The numbers dialled since the program started. They are never stored.
class SharedDialNumberData : public SharedStringData {
public:
    explicit SharedDialNumberData(uint32 notifyCode = 0) : SharedStringData("dialed", notifyCode) {}

    void SetDefault() override { Strings().Clear(); }
};
