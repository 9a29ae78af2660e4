/*
 * Stores the number format in the settings archive and reads it back.
 */
#include "model/settings/formats/SharedNumericData.h"

void SharedNumericData::Archive(BMessage& archive) const {
    SharedData::Archive(archive);
    m_format.Archive(archive);
}

void SharedNumericData::Restore(const BMessage& archive) {
    m_format.Restore(archive);
}
