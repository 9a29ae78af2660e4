/*
 * Supplies the check box labels for the optional parts of an exported contact.
 */
#pragma once

#include "translators/xml/PrefTransXmlView.h"
#include "translators/xml/pimTranslatorXmlContact.h"

class PrefTransXmlExportContactView : public PrefTransXmlView<pimTranslatorXmlContact> {
public:
    PrefTransXmlExportContactView(const FormatContext& context, const char* key, const char* label)
        : PrefTransXmlView(context, key, label, kLabels) {}

private:
    /* The order must follow the translator's parts. A wrong count does not compile, but two
       swapped labels would go unnoticed. */
    static constexpr const char* kLabels[] = {
        "Access",   "Marked", "Deskbar", "Addresses",   "Telephones", "E-mails",         "Groups",
        "Keywords", "Notes",  "Web",     "Attachments", "Properties", "Synchronization",
    };
};
