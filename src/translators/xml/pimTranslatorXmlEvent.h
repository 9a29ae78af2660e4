#pragma once

#include "translators/xml/AttendeeFinder.h"
#include "translators/xml/XmlExportParts.h"
#include "translators/xml/pimTranslatorXml.h"

class pimContactList;
class pimEvent;

/// The EVENTS document. Attendees are carried by name, so their contacts are best imported first.
class pimTranslatorXmlEvent : public pimTranslatorXml {
public:
    enum Part { kNotes, kAttendees, kRepeats, kReminders, kAttachments, kSync, kPartCount };

    pimTranslatorXmlEvent();

    /// An import reads every part, whatever these say.
    XmlExportParts& Parts() { return m_parts; }

    void Archive(BMessage& archive) const override { m_parts.Archive(archive); }
    void Restore(const BMessage& archive) override { m_parts.Restore(archive); }

    using pimTranslatorXml::Import;
    status_t Export(pimObjects& records, const char* path, ProgressWin* progress) override;
    /// The attendees' names come from `contacts`.
    void Export(FILE* file, const pimEvent* event, const pimContactList& contacts) const;

private:
    /// In the order of a reminder's destinations.
    static constexpr const char* kReminderKinds[] = {"Window", "Audio"};

    pimObject* Import(xmlElement& element) override;
    void GetImportTags(LibStringList& tags) override;
    void EndImport() override { m_attendees.reset(); }

    static void ReadStatuses(xmlElement& element, pimEvent& event);
    static void ReadTimes(xmlElement& element, pimEvent& event);
    void ReadAttendees(xmlElement& element, pimEvent& event);
    static void ReadReminder(xmlElement& element, pimEvent& event);

    static void WriteFields(FILE* file, const pimEvent& event);
    static void WriteAttendees(FILE* file, const pimEvent& event, const pimContactList& contacts);
    static void WriteReminder(FILE* file, const pimEvent& event);
    static void WriteFiles(FILE* file, const pimEvent& event);

    XmlExportParts m_parts;
    std::optional<AttendeeFinder> m_attendees; ///< Made for a file's first attendee.
};
