#pragma once

#include "foundation/time/LibLocaleTime.h"
#include "model/settings/SharedData.h"

/// How times are written. It carries over to a data file that has no format of its own.
class SharedTimeData : public SharedData {
public:
    explicit SharedTimeData(uint32 notifyCode = 0) : SharedData("time", notifyCode) {}

    const LibLocaleTime& Format() const { return m_format; }
    LibLocaleTime& Format() { return m_format; }

    void Archive(BMessage& archive) const override;
    void Restore(const BMessage& archive) override;

private:
    LibLocaleTime m_format;
};
