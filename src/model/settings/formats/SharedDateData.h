#pragma once

#include "foundation/time/LibLocaleDate.h"
#include "model/settings/SharedData.h"

/// How dates are written. It carries over to a data file that has no format of its own.
class SharedDateData : public SharedData {
public:
    explicit SharedDateData(uint32 notifyCode = 0) : SharedData("date", notifyCode) {}

    const LibLocaleDate& Format() const { return m_format; }
    LibLocaleDate& Format() { return m_format; }

    /// Reads a text in the user's format and language. Today when it is no date.
    LibDate GetDate(const char* text) const;

    void Archive(BMessage& archive) const override;
    void Restore(const BMessage& archive) override;

private:
    LibLocaleDate m_format;
};
