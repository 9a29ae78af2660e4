/*
 * Stores a group's name under "group", after the fields that `pimAttachable` handles, in both
 * directions.
 */
#include "model/records/pimGroup.h"

#include "platform/app/BMessage.h"

void pimGroup::Restore(const BMessage& archive, int32 index) {
    pimAttachable::Restore(archive, index);
    m_name = archive.FindString("group", index);
}

void pimGroup::Archive(BMessage& archive) const {
    pimAttachable::Archive(archive);
    archive.AddString("group", m_name.View());
}
