#pragma once

#include "model/events/pimRepeatContextList.h"
#include "model/settings/SharedData.h"

/// The rows of the repeat menu. They are built in, and neither stored nor read.
class SharedRepeatData : public SharedData {
public:
    /// A scratch copy, which starts empty.
    SharedRepeatData();
    explicit SharedRepeatData(uint32 notifyCode);

    const pimRepeatContextList& Presets() const { return m_presets; }

    void SetDefault() override;

private:
    pimRepeatContextList m_presets;
};
