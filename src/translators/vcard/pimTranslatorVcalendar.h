#pragma once

#include "translators/pimTranslator.h"

#include <cstdio>

class pimEvent;
class vObject;

/// Events as vCalendar 1.0. To-dos come back as to-dos, and every other type as an appointment.
class pimTranslatorVcalendar : public pimTranslator {
public:
    pimTranslatorVcalendar() : pimTranslator(kVcalendarFormat) {}
    pimTranslatorVcalendar(const pimTranslatorVcalendar&) = default;
    /// The target keeps its three settings.
    pimTranslatorVcalendar& operator=(const pimTranslatorVcalendar& other);

    /// Attachments are only ever reported on standard error.
    bool ProcessAttachments() const { return m_processAttachments; }
    void SetProcessAttachments(bool process) { m_processAttachments = process; }
    /// Whether AALARM is read and written.
    bool ProcessAudioReminder() const { return m_processAudioReminders; }
    void SetProcessAudioReminder(bool process) { m_processAudioReminders = process; }
    /// Whether DALARM is read and written.
    bool ProcessAlertReminder() const { return m_processAlertReminders; }
    void SetProcessAlertReminder(bool process) { m_processAlertReminders = process; }

    void Archive(BMessage& archive) const override;
    /// A setting that the archive lacks is turned off.
    void Restore(const BMessage& archive) override;

    float Supported(const char* path) override;

    using pimTranslator::Import;
    int32 Import(const char* path, pimObjects& records) override;

    [[nodiscard]] status_t Export(pimObjects& records, const char* path,
                                  ProgressWin* progress) override;
    void Export(const pimEvent* event, FILE* file) const;

private:
    /// False when it leaves out a reminder that has no time.
    bool ReadEntry(const vObject& entry, bool endDateIsExcluded, pimEvent& event) const;
    /// An alarm of an entry without a date of its own gives it one; without a time of its own
    /// too, the reminder is left out.
    bool ReadReminders(const vObject& entry, bool hasDate, pimEvent& event) const;
    void WriteEntry(const pimEvent& event, const char* host, FILE* file) const;
    void WriteReminders(const pimEvent& event, FILE* file) const;

    bool m_processAttachments = false;
    bool m_processAudioReminders = true;
    bool m_processAlertReminders = true;
};
