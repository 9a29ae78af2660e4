/*
 * Stores the contact groups in the settings archive; the default is to have none.
 */
#include "model/settings/lists/SharedGroupsData.h"

void SharedGroupsData::Archive(BMessage& archive) const {
    SharedData::Archive(archive);
    m_groups.Archive(archive);
}

void SharedGroupsData::Restore(const BMessage& archive) {
    m_groups.Restore(archive);
}

void SharedGroupsData::SetDefault() {
    m_groups.Clear();
}
