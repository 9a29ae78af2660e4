/*
 * Archives the dialling settings of a region and sets their starting values. Neither a uid nor
 * flags are written, only the five settings, each under its own key and read back at the given
 * index.
 */
#include "model/records/pimPhoneRegion.h"

#include "platform/app/BMessage.h"

#include <cstdio>

// Resets just these two settings; the name, area code and outside line keep what they hold.
void pimPhoneRegion::Init() {
    m_dialAreaCode = false;
    m_longDistance = "1";
}

void pimPhoneRegion::Restore(const BMessage& archive, int32 index) {
    m_name = archive.FindString("region", index);
    archive.FindBool("dial_area_code", index, &m_dialAreaCode);
    m_areaCode = archive.FindString("area_code", index);
    m_outsideLine = archive.FindString("dial_outside_line", index);
    m_longDistance = archive.FindString("long_distance_dial_out", index);
}

void pimPhoneRegion::Archive(BMessage& archive) const {
    archive.AddString("region", m_name.View());
    archive.AddBool("dial_area_code", m_dialAreaCode);
    archive.AddString("area_code", m_areaCode.View());
    archive.AddString("dial_outside_line", m_outsideLine.View());
    archive.AddString("long_distance_dial_out", m_longDistance.View());
}

// The outside line is the value printed as "local".
void pimPhoneRegion::PrintToStream() const {
    std::fprintf(stderr, "(%s) : dial %d, ac (%s), local (%s), long (%s)\n", m_name.String(),
                 m_dialAreaCode, m_areaCode.String(), m_outsideLine.String(),
                 m_longDistance.String());
}
