#include "model/settings/calendar/SharedSnoozeData.h"

void SharedSnoozeData::Archive(BMessage& archive) const {
    SharedData::Archive(archive);
    m_snooze.Archive(archive);
}
