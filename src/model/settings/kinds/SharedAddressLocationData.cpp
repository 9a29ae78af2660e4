/*
 * Passes archiving, restoring and the defaults on to the list of address kinds, which does the
 * work.
 */
#include "model/settings/kinds/SharedAddressLocationData.h"

void SharedAddressLocationData::Archive(BMessage& archive) const {
    SharedData::Archive(archive);
    m_kinds.Archive(archive);
}

void SharedAddressLocationData::Restore(const BMessage& archive) {
    m_kinds.Restore(archive);
}

void SharedAddressLocationData::SetDefault() {
    m_kinds.SetDefault();
}
