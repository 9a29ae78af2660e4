/*
 * Reads, writes and prints one e-mail address with its account and default flag. Changes of the
 * address go through `SetAddress`, which signals them to the edit watch.
 */
#include "model/records/pimEmail.h"

#include "platform/app/BMessage.h"

#include <cstdio>

void pimEmail::SetAddress(const char* text) {
    // Without this, an index built from the old address would go on being used.
    m_watch.Touch();
    m_address = text;
}

void pimEmail::Restore(const BMessage& archive, int32 index) {
    pimObject::Restore(archive, index);
    m_account = static_cast<uint32>(archive.FindInt32("email_uid", index));
    // Uses the setter so that restoring over an existing address also counts as an edit.
    SetAddress(archive.FindString("email_addr", index));
    m_default = archive.FindBool("email_default", index);
}

void pimEmail::Archive(BMessage& archive) const {
    pimObject::Archive(archive);
    archive.AddInt32("email_uid", static_cast<int32>(m_account));
    archive.AddString("email_addr", m_address.View());
    archive.AddBool("email_default", m_default);
}

void pimEmail::PrintToStream(bool) const {
    std::fprintf(stderr, "pimEmail: acct %" PRId32 ", addr (%s) default %d\n",
                 static_cast<int32>(m_account), m_address.String(), m_default);
}
