/*
 * Formats, archives and restores a date format and a time format as one, with a separator text
 * between them.
 */
#include "foundation/time/LibLocaleDateTime.h"

#include "platform/app/BMessage.h"

LibString LibLocaleDateTime::Format(const LibDateTime& moment) const {
    LibString text = LibLocaleDate::Format(moment);
    text.Concat(m_fieldSeparator);
    text.Concat(LibLocaleTime::Format(moment));
    return text;
}

void LibLocaleDateTime::Archive(BMessage& message) const {
    // LibLocaleTime writes its own "seperator" into the same message, so this entry needs a
    // different name.
    message.AddString("field_seperator", m_fieldSeparator.String());
    LibLocaleDate::Archive(message);
    LibLocaleTime::Archive(message);
}

void LibLocaleDateTime::Restore(const BMessage& message) {
    if (const char* text = nullptr; message.FindString("field_seperator", &text) == B_OK)
        m_fieldSeparator = text;
    LibLocaleDate::Restore(message);
    LibLocaleTime::Restore(message);
}
