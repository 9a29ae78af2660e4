#pragma once

#include "model/records/pimPhoneRegionList.h"
#include "model/settings/SharedData.h"

/// The places that the user dials from.
class SharedPhoneFormatData : public SharedData {
public:
    static constexpr char kName[] = "phone_format";

    /// A scratch copy, which starts empty.
    SharedPhoneFormatData() : SharedData(kName, 0) {}
    explicit SharedPhoneFormatData(uint32 notifyCode) : SharedData(kName, notifyCode) {
        SharedPhoneFormatData::SetDefault();
    }

    const pimPhoneRegionList& Regions() const { return m_regions; }
    pimPhoneRegionList& Regions() { return m_regions; }

    /// What to dial from the current region. Without one, `dialed` stays as it is.
    void DialedNumber(const char* number, LibString& dialed) const;

    void Archive(BMessage& archive) const override;
    void Restore(const BMessage& archive) override;
    void SetDefault() override;

private:
    pimPhoneRegionList m_regions;
};
