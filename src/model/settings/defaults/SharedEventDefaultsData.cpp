#include "model/settings/defaults/SharedEventDefaultsData.h"

void SharedEventDefaultsData::Archive(BMessage& archive) const {
    SharedData::Archive(archive);
    m_defaults.Archive(archive);
}
