/*
 * Reads and writes an attachment's name, description and kind on top of what `pimObject` archives.
 * The values are taken at one index, so several attachments can lie side by side in one message.
 */
#include "model/records/pimAttachment.h"

#include "platform/app/BMessage.h"

#include <cstdio>

void pimAttachment::Restore(const BMessage& archive, int32 index) {
    MakeEmpty();
    pimObject::Restore(archive, index);
    m_name = archive.FindString("name", index);
    m_description = archive.FindString("description", index);
    // The kind travels as an int32; the casts here and in `Archive` keep all 32 bits of the code.
    m_attachedKind = static_cast<uint32>(archive.FindInt32("kind", index));
}

void pimAttachment::Archive(BMessage& archive) const {
    pimObject::Archive(archive);
    archive.AddString("name", m_name.View());
    archive.AddString("description", m_description.View());
    archive.AddInt32("kind", static_cast<int32>(m_attachedKind));
}

void pimAttachment::PrintToStream(bool) const {
    std::fprintf(stderr, "pimAttachment : %" PRId32 " (%s) (%s)\n",
                 static_cast<int32>(m_attachedKind), m_name.String(), m_description.String());
}
