#include "model/settings/SharedGeneralData.h"

#include "model/settings/OptionalFields.h"

void SharedGeneralData::Archive(BMessage& archive) const {
    SharedData::Archive(archive);
    archive.AddBool("tips", m_tips);
    archive.AddBool("tip_of_day", m_tipOfDay);
    archive.AddBool("backup_db", m_backup);
}

void SharedGeneralData::Restore(const BMessage& archive) {
    RestoreIfPresent(archive, "tips", m_tips);
    RestoreIfPresent(archive, "tip_of_day", m_tipOfDay);
    RestoreIfPresent(archive, "backup_db", m_backup);
}

void SharedGeneralData::SetDefault() {
    m_tips = true;
    m_tipOfDay = true;
    m_backup = true;
}
