/*
 * Archives the name of an e-mail kind after the base record's own fields.
 */
#include "model/records/pimEmailAccount.h"

#include "platform/app/BMessage.h"

#include <cstdio>

void pimEmailAccount::Restore(const BMessage& archive, int32 index) {
    pimObject::Restore(archive, index);
    // The key is also the `RestoreTag` of `pimEmailAccountList`, so the two must change together.
    m_name = archive.FindString("email_loc", index);
}

void pimEmailAccount::Archive(BMessage& archive) const {
    pimObject::Archive(archive);
    archive.AddString("email_loc", m_name.View());
}

void pimEmailAccount::PrintToStream(bool verbose) const {
    pimObject::PrintToStream(verbose);
    std::fprintf(stderr, "context %s\n", m_name.String());
}
