/*
 * Holds the address kinds as a named setting, handed out for reading or editing in place, and
 * saved and reset through the overrides.
 */
#pragma once

#include "model/records/pimAddressLocationList.h"
#include "model/settings/SharedData.h"

/// The kinds of postal address.
class SharedAddressLocationData : public SharedData {
public:
    static constexpr char kName[] = "address";

    /// A scratch copy, which starts empty.
    SharedAddressLocationData() : SharedData(kName, 0) {}
    explicit SharedAddressLocationData(uint32 notifyCode) : SharedData(kName, notifyCode) {
        // The qualified call names this class's version, since no derived override can run during
        // construction.
        SharedAddressLocationData::SetDefault();
    }

    const pimAddressLocationList& Kinds() const { return m_kinds; }
    pimAddressLocationList& Kinds() { return m_kinds; }

    void Archive(BMessage& archive) const override;
    void Restore(const BMessage& archive) override;
    void SetDefault() override;

private:
    pimAddressLocationList m_kinds;
};
