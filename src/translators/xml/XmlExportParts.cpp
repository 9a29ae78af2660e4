/*
 * Stores each part's choice under its key rather than its number, so archived choices survive a
 * new order of parts.
 */
#include "translators/xml/XmlExportParts.h"

#include "platform/app/BMessage.h"

void XmlExportParts::Archive(BMessage& archive) const {
    for (size_t part = 0; part < m_keys.size(); ++part)
        archive.AddBool(Key(part), Has(part));
}

void XmlExportParts::Restore(const BMessage& archive) {
    for (size_t part = 0; part < m_keys.size(); ++part)
        Set(part, archive.FindBool(Key(part)));
}
