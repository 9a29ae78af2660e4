#include "model/settings/calendar/Priority.h"

#include "platform/app/BMessage.h"

#include <cstdio>

void Priority::Archive(BMessage& archive) const {
    archive.AddString("label", m_label.View());
    archive.AddBool("default", m_isDefault);
}

void Priority::PrintToStream() const {
    std::fprintf(stderr, "Priority (%s) def %d\n", m_label.String(), m_isDefault);
}
