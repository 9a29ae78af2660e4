/*
 * Names the types of telephone number and archives a kind of number with its masks. `Archive`
 * writes one entry under each key, empty masks included, so that `Restore` finds all the fields of
 * one kind at the same index.
 */
#include "model/records/pimPhoneLocale.h"

#include "platform/app/BMessage.h"

#include <cstdio>

const char* pimPhoneLocale::TypeName(PhoneType type) {
    switch (type) {
    case kVoice:
        return "Voice";
    case kPager:
        return "Pager";
    case kFax:
        return "Fax";
    case kData:
        return "Data";
    case kOther:
        return "Other";
    }
    // Reached by a value outside the enumeration, which `Restore` can bring in because it casts
    // the archived number unchecked. A type of 7 gives an empty text and not null, so a caller may
    // look at the first character.
    return "";
}

void pimPhoneLocale::Restore(const BMessage& archive, int32 index) {
    pimObject::Restore(archive, index);
    m_type = static_cast<PhoneType>(archive.FindInt32("phone_type", index));
    m_name = archive.FindString("phone_loc", index);
    m_areaCodeMask = archive.FindString("phone_ac_format", index);
    m_numberMask = archive.FindString("phone_format", index);
    m_default = archive.FindBool("phone_default", index);
}

void pimPhoneLocale::Archive(BMessage& archive) const {
    pimObject::Archive(archive);
    archive.AddInt32("phone_type", m_type);
    archive.AddString("phone_loc", m_name.View());
    archive.AddString("phone_ac_format", m_areaCodeMask.View());
    archive.AddString("phone_format", m_numberMask.View());
    archive.AddBool("phone_default", m_default);
}

void pimPhoneLocale::PrintToStream(bool verbose) const {
    pimObject::PrintToStream(verbose);
    std::fprintf(stderr, "pimPhoneLocale : (%s), fmt (%s)(%s)\n", m_name.String(),
                 m_areaCodeMask.String(), m_numberMask.String());
}
