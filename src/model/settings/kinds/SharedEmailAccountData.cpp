/*
 * Stores the kinds of e-mail address and resets them to two named ones.
 */
#include "model/settings/kinds/SharedEmailAccountData.h"

void SharedEmailAccountData::Archive(BMessage& archive) const {
    SharedData::Archive(archive);
    m_kinds.Archive(archive);
}

void SharedEmailAccountData::Restore(const BMessage& archive) {
    m_kinds.Restore(archive);
}

void SharedEmailAccountData::SetDefault() {
    // Without this, a second reset would add both names again.
    m_kinds.Clear();
    for (const char* name : {"Home", "Office"})
        m_kinds.Create()->SetName(name);
}
