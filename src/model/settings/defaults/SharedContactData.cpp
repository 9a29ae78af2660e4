#include "model/settings/defaults/SharedContactData.h"

void SharedContactData::Archive(BMessage& archive) const {
    SharedData::Archive(archive);
    m_defaults.Archive(archive);
}

void SharedContactData::Restore(const BMessage& archive) {
    m_defaults.Restore(archive);
}
