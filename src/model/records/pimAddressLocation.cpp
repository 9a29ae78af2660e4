/*
 * Carries a kind's name and its two display flags to and from an archive, where the three are read
 * at one index, so Archive writes all of them for each kind.
 */
#include "model/records/pimAddressLocation.h"

#include "platform/app/BMessage.h"

#include <cstdio>

pimAddressLocation::pimAddressLocation(const char* name, bool showCompany, bool show2ndAddress)
    : m_name(name), m_showCompany(showCompany), m_show2ndAddress(show2ndAddress) {}

void pimAddressLocation::Restore(const BMessage& archive, int32 index) {
    pimObject::Restore(archive, index);
    m_name = archive.FindString("address", index);
    // Here "company" and "address2" hold flags, while in the archive of a pimAddress the same keys
    // hold texts.
    m_showCompany = archive.FindBool("company", index);
    m_show2ndAddress = archive.FindBool("address2", index);
}

void pimAddressLocation::Archive(BMessage& archive) const {
    pimObject::Archive(archive);
    archive.AddString("address", m_name.View());
    archive.AddBool("company", m_showCompany);
    archive.AddBool("address2", m_show2ndAddress);
}

void pimAddressLocation::PrintToStream(bool verbose) const {
    pimObject::PrintToStream(verbose);
    std::fprintf(stderr, "pimAddrLoc : (%s), co %d, 2nd %d\n", m_name.String(), m_showCompany,
                 m_show2ndAddress);
}
