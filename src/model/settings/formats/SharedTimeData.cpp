/*
 * Stores the time format in the settings archive; a restored format is always set to show minutes.
 */
#include "model/settings/formats/SharedTimeData.h"

void SharedTimeData::Archive(BMessage& archive) const {
    SharedData::Archive(archive);
    m_format.Archive(archive);
}

void SharedTimeData::Restore(const BMessage& archive) {
    m_format.Restore(archive);
    m_format.SetShowMinutes(true);
}
