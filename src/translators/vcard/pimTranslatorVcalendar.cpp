#include "translators/vcard/pimTranslatorVcalendar.h"

#include "platform/app/BMessage.h"
#include "platform/storage/BPath.h"
#include "platform/storage/FileTypes.h"
#include "translators/vcard/vCalendar.h"

pimTranslatorVcalendar& pimTranslatorVcalendar::operator=(const pimTranslatorVcalendar& other) {
    pimTranslator::operator=(other);
    return *this;
}

void pimTranslatorVcalendar::Archive(BMessage& archive) const {
    archive.AddBool("process_attachments", m_processAttachments);
    archive.AddBool("process_audio_reminders", m_processAudioReminders);
    archive.AddBool("process_alert_reminders", m_processAlertReminders);
}

void pimTranslatorVcalendar::Restore(const BMessage& archive) {
    m_processAttachments = archive.FindBool("process_attachments");
    m_processAudioReminders = archive.FindBool("process_audio_reminders");
    m_processAlertReminders = archive.FindBool("process_alert_reminders");
}

float pimTranslatorVcalendar::Supported(const char* path) {
    if (HasFileType(path, kVcalendarType))
        return 1;
    return HasFileType(path, "text/plain") && vCalendar::IsValid(BPath(path)) ? 1 : 0;
}
