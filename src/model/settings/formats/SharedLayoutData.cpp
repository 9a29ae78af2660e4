/*
 * Stores the table layouts with the uid of the current one, and resets them to a single layout.
 */
#include "model/settings/formats/SharedLayoutData.h"

#include "model/settings/OptionalFields.h"

void SharedLayoutData::Archive(BMessage& archive) const {
    SharedData::Archive(archive);
    archive.AddInt32("current_uid", m_layouts.ArchivedUid(m_currentUid));
    m_layouts.Archive(archive);
}

void SharedLayoutData::Restore(const BMessage& archive) {
    // An archive without this field leaves the current uid as it was.
    RestoreIfPresent(archive, "current_uid", m_currentUid);
    m_layouts.Restore(archive);
}

void SharedLayoutData::SetDefault() {
    m_layouts.Clear();
    m_layouts.Add("Default");
    m_currentUid = 0;
}
