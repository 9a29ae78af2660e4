/*
 * Moves a note's three texts to and from an archive, after the part that `pimAttachable` handles.
 * The subject is written even when it is empty, because `pimNoteList` counts its notes by the
 * "notes_subject" entries when it restores them.
 */
#include "model/records/pimNote.h"

#include "platform/app/BMessage.h"

#include <cstdio>

void pimNote::Restore(const BMessage& archive, int32 index) {
    pimAttachable::Restore(archive, index);
    m_subject = archive.FindString("notes_subject", index);
    m_type = archive.FindString("notes_type", index);
    m_text = archive.FindString("notes", index);
}

void pimNote::Archive(BMessage& archive) const {
    pimAttachable::Archive(archive);
    archive.AddString("notes_subject", m_subject.View());
    archive.AddString("notes_type", m_type.View());
    archive.AddString("notes", m_text.View());
}

void pimNote::PrintToStream(bool) const {
    std::fprintf(stderr, "pimNote: subj(%s), type (%s), content (%s)\n", m_subject.String(),
                 m_type.String(), m_text.String());
}
