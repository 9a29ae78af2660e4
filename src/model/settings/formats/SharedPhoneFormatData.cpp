/*
 * Works out the digits to dial from the current region and stores the list of regions.
 */
#include "model/settings/formats/SharedPhoneFormatData.h"

#include "model/records/TelephoneNumber.h"

void SharedPhoneFormatData::DialedNumber(const char* number, LibString& dialed) const {
    const pimPhoneRegion* region = m_regions.GetCurrent();
    if (!region)
        return;
    LibString stripped;
    TelephoneNumber(number).StripNumber(stripped);
    // A view into `stripped`, which must stay unchanged until the digits are appended.
    std::string_view digits = stripped.View();
    const std::string_view areaCode = region->AreaCode().View();

    dialed = region->OutsideLine();
    if (!digits.starts_with(areaCode))
        dialed += region->LongDistance();
    else if (!region->DialAreaCode())
        digits.remove_prefix(areaCode.size());
    dialed.Append(digits);
}

void SharedPhoneFormatData::Archive(BMessage& archive) const {
    SharedData::Archive(archive);
    m_regions.Archive(archive);
}

void SharedPhoneFormatData::Restore(const BMessage& archive) {
    m_regions.Restore(archive);
}

void SharedPhoneFormatData::SetDefault() {
    m_regions.Clear();
    m_regions.SetCurrentName("");
    for (const char* name : {"Home", "Office"})
        m_regions.Add(name);
}
