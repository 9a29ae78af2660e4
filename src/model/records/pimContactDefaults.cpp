/*
 * Keeps the starting values for new contacts in a flat message of four keys, and reports on
 * restoring whether all four were there.
 */
#include "model/records/pimContactDefaults.h"

#include "platform/app/BMessage.h"

#include <cstdio>

// Starting afresh keeps old values from showing through a partial archive. With only "country"
// present, the country is taken, access is `kAccessPublic`, the owner is 0 and the result is
// false.
bool pimContactDefaults::Restore(const BMessage& archive) {
    *this = {};
    // Tested because a missing key must leave `kAccessPublic` standing.
    if (archive.HasInt32("access"))
        m_access = static_cast<pimAccess>(archive.FindInt32("access"));
    m_country = archive.FindString("country");
    m_addressKind = archive.FindString("address");
    archive.FindInt32("owner", &m_owner);
    return archive.HasInt32("access") && archive.HasString("country") &&
           archive.HasString("address") && archive.HasInt32("owner");
}

void pimContactDefaults::Archive(BMessage& archive) const {
    archive.AddInt32("access", static_cast<int32>(m_access));
    archive.AddString("country", m_country.View());
    archive.AddString("address", m_addressKind.View());
    archive.AddInt32("owner", static_cast<int32>(m_owner));
}

void pimContactDefaults::PrintToStream() const {
    std::fprintf(stderr, "ContactDef: access %d, cty (%s), addr (%s), owner %" PRId32 "\n",
                 static_cast<int>(m_access), m_country.String(), m_addressKind.String(),
                 static_cast<int32>(m_owner));
}
