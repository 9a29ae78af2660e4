/*
 * Fills a delimited-text translator with sample settings and flattens a translator's archive into
 * a string, so settings can be stored or compared as bytes.
 */
#pragma once

#include "platform/app/BMessage.h"
#include "translators/text/pimTranslatorDelim.h"

#include <string>

/// The settings that a delimited-text template file holds, none of them initial.
inline void FillTemplate(pimTranslatorDelim& settings) {
    settings.SetDeliminator(';');
    settings.SetFirstRecord(true);
    settings.SetQuotes(false);
    settings.SetColumn(0, 1, 3, "Surname");
    settings.SetColumn(2, 4, 12, nullptr);
    settings.SetColumn(5, 2, 7, "Köln office");
}

inline std::string ArchivedBytes(const pimTranslatorDelim& settings) {
    BMessage archive;
    settings.Archive(archive);
    // Flatten writes into this buffer, so it must have its full size beforehand.
    std::string bytes(archive.FlattenedSize(), '\0');
    archive.Flatten(bytes.data(), archive.FlattenedSize());
    return bytes;
}
