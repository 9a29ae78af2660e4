/*
 * Supplies the check box labels for the optional parts of an exported event.
 */
#pragma once

#include "translators/xml/PrefTransXmlView.h"
#include "translators/xml/pimTranslatorXmlEvent.h"

class PrefTransXmlExportEventView : public PrefTransXmlView<pimTranslatorXmlEvent> {
public:
    PrefTransXmlExportEventView(const FormatContext& context, const char* key, const char* label)
        : PrefTransXmlView(context, key, label, kLabels) {}

private:
    /* A label's position decides which part its box controls, so the order must follow the
       translator's parts. */
    static constexpr const char* kLabels[] = {
        "Notes", "Attendees", "Repeats", "Reminders", "Attachments", "Synchronization",
    };
};
