/*
 * Declares the translator between contacts and their XML document. On import, private overrides
 * are called by the base class: sections fill the four maps, contacts look their ids up in them,
 * and EndImport clears them. On export, the sections and then the contacts are written, both
 * limited to the chosen parts.
 */
#pragma once

#include "translators/xml/XmlExportParts.h"
#include "translators/xml/pimItemMapList.h"
#include "translators/xml/pimTranslatorXml.h"

class pimContact;
class pimProperty;

/// The CONTACTS document. It begins with the kinds of address, number and e-mail and the groups
/// that its contacts refer to; an import matches these by name and creates the missing ones.
class pimTranslatorXmlContact : public pimTranslatorXml {
public:
    // The values are indexes into kPartKeys, so a new part needs a key at the same position.
    // kPartCount sizes that array and must stay last.
    enum Part {
        kAccess,
        kMarked,
        kDeskbar,
        kAddresses,
        kTelephones,
        kEmails,
        kGroups,
        kKeywords,
        kNotes,
        kUrls,
        kAttachments,
        kProperties,
        kSync,
        kPartCount,
    };

    pimTranslatorXmlContact();

    /// An import reads every part, whatever these say.
    XmlExportParts& Parts() { return m_parts; }

    void Archive(BMessage& archive) const override { m_parts.Archive(archive); }
    void Restore(const BMessage& archive) override { m_parts.Restore(archive); }

    using pimTranslatorXml::Import;
    status_t Export(pimObjects& records, const char* path, ProgressWin* progress) override;
    void Export(FILE* file, const pimContact* contact) const;

private:
    pimObject* Import(xmlElement& element) override;
    void GetImportTags(LibStringList& tags) override;
    void EndImport() override;

    // Serves address and e-mail kinds, whose settings differ in type. Defined in the import's
    // source, so it can be instantiated only there.
    template <typename Settings>
    void ReadKinds(xmlElement& section, const char* tag, Settings& settings, pimItemMapList& map);
    void ReadGroups(xmlElement& section);
    void ReadPhoneKinds(xmlElement& section);
    pimContact* ReadContact(xmlElement& element) const;
    void ReadAddresses(xmlElement& element, pimContact& contact) const;
    void ReadNumbersAndEmails(xmlElement& element, pimContact& contact) const;
    static void ReadNotes(xmlElement& element, pimContact& contact);
    static void ReadLinks(xmlElement& element, pimContact& contact);
    static void ReadProperties(xmlElement& element, pimContact& contact);
    static void ReadSettings(xmlElement& element, pimProperty& property);

    void WriteSections(FILE* file) const;
    static void WriteName(FILE* file, const pimContact& contact);
    static void WriteAddresses(FILE* file, const pimContact& contact);
    static void WriteNumbers(FILE* file, const pimContact& contact);
    static void WriteProperties(FILE* file, const pimContact& contact);
    static void WriteSettings(FILE* file, const pimProperty& property);

    // Written while sections are read; the const methods that read a contact only search them.
    pimItemMapList m_addressKinds;
    pimItemMapList m_groups;
    pimItemMapList m_phoneKinds;
    pimItemMapList m_emailKinds;
    XmlExportParts m_parts;
};
