/*
 * Parses dates typed in the user's language and stores the date format in the settings archive.
 */
#include "model/settings/formats/SharedDateData.h"

LibDate SharedDateData::GetDate(const char* text) const {
    if (m_format.GetLanguage() == LibLocaleDate::kEnglish)
        return m_format.GetDate(text);
    return m_format.GetDate(m_format.ConvertToEnglish(text));
}

void SharedDateData::Archive(BMessage& archive) const {
    SharedData::Archive(archive);
    m_format.Archive(archive);
}

void SharedDateData::Restore(const BMessage& archive) {
    m_format.Restore(archive);
    // Set last, so the long year format wins over whatever the archive held.
    m_format.SetYearFormat(LibLocaleDate::kLong);
}
