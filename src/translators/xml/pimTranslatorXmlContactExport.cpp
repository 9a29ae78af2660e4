/*
 * Writes contacts as an XML document that the import of the same class can read back. Export first
 * writes the sections that name the kinds and groups, then each contact, which refers to them by
 * uid alone. The set of chosen parts steers both steps, so a list and the section it depends on
 * appear or vanish together. Start and end tags of sections and contacts each begin a line, as the
 * line-based reader in the base class requires.
 */
#include "model/context/FormatContext.h"
#include "model/records/pimContact.h"
#include "model/settings/kinds/SharedAddressLocationData.h"
#include "model/settings/kinds/SharedEmailAccountData.h"
#include "model/settings/kinds/SharedPhoneLocaleData.h"
#include "model/settings/lists/SharedGroupsData.h"
#include "model/store/ContactData.h"
#include "translators/ExportFile.h"
#include "translators/xml/ContactDocument.h"
#include "translators/xml/XmlValues.h"
#include "translators/xml/pimTranslatorXmlContact.h"

#include <cinttypes>

using namespace contact_document;
using namespace xml_values;

namespace {

// Expects a string, never null. On import "Unknown" ends as the fallback type, which for a
// property is text.
const char* OrUnknown(const char* typeName) {
    return *typeName ? typeName : "Unknown";
}

// The first letter matters: ReadLinks accepts an attachment by the f of "file", so no other word
// here may begin with it.
const char* AttachedKindName(uint32 kind) {
    constexpr CodeName<uint32> kNames[] = {
        {KIND_CONTACT, "contact"}, {KIND_EVENT, "event"}, {KIND_FILE, "file"}};
    const char* name = NameOfCode(kNames, kind);
    return *name ? name : "unknown";
}

/// Leaves the tag open for more attributes.
void OpenTagWithId(FILE* file, const char* tag, uint32 uid) {
    // A uid above 2147483647 comes out negative: 4294967295 is written as -1. The import keeps ids
    // as int32 too.
    std::fprintf(file, "\t\t<%s ID=\"%" PRId32 "\"", tag, static_cast<int32>(uid));
}

// Taken for kinds without attributes of their own; a phone kind prefers the exact match below.
// Overloads must be declared ahead of WriteSection, a template that would not see a later one and
// would quietly use this empty one.
void WriteOwnAttributes(FILE*, const pimObject&) {}

void WriteOwnAttributes(FILE* file, const pimPhoneLocale& kind) {
    std::fprintf(file, " TYPE=\"%s\"", OrUnknown(pimPhoneLocale::TypeName(kind.Type())));
    if (!kind.AreaCodeMask().IsEmpty())
        std::fprintf(file, " AREACODE=\"%s\"", Escaped(kind.AreaCodeMask()).String());
    if (!kind.NumberMask().IsEmpty())
        std::fprintf(file, " NUMBER=\"%s\"", Escaped(kind.NumberMask()).String());
}

// Entry names are what the import matches by, and the ids are what contacts refer to. Without
// entries the section is still written, empty.
void WriteSection(FILE* file, const char* section, const char* tag, const auto& entries) {
    std::fprintf(file, "\t<%s>\n", section);
    for (const auto* entry : entries) {
        OpenTagWithId(file, tag, entry->Uid());
        WriteOwnAttributes(file, *entry);
        std::fprintf(file, ">%s</%s>\n", Escaped(entry->Name()).String(), tag);
    }
    std::fprintf(file, "\t</%s>\n", section);
}

void WriteEmails(FILE* file, const pimContact& contact) {
    for (const pimEmail* email : contact.Emails()) {
        // An entry without an address is dropped even if it is the default, unlike an empty
        // telephone number.
        if (email->Address().IsEmpty())
            continue;
        // The ID is the uid of the account kind listed in the EMAILS section.
        OpenTagWithId(file, "EMAIL", email->Account());
        std::fprintf(file, " DEFAULT=\"%s\">%s</EMAIL>\n", Spelt(email->Default()),
                     Escaped(email->Address()).String());
    }
}

void WriteGroups(FILE* file, const pimContact& contact) {
    for (const uint32* uid : contact.Groups()) {
        // A bare reference; the group's name stands only in the GROUPS section.
        OpenTagWithId(file, "GROUP", *uid);
        std::fputs("/>\n", file);
    }
}

void WriteKeywords(FILE* file, const pimContact& contact) {
    for (const LibString* keyword : contact.KeyWords()) {
        if (!keyword->IsEmpty())
            std::fprintf(file, "\t\t<KEYWORD>%s</KEYWORD>\n", Escaped(*keyword).String());
    }
}

void WriteNotes(FILE* file, const pimContact& contact) {
    if (contact.Notes().IsEmpty())
        return;
    std::fputs("\t\t<NOTES>\n", file);
    for (const pimNote* note : contact.Notes()) {
        // The reader strips the start of every line, so the text goes through EscapedLines, the
        // counterpart of GetLines on import.
        std::fprintf(
            file,
            "\t\t\t<NOTE SUBJECT=\"%s\" TYPE=\"%s\" CREATED=\"%s\" MODIFIED=\"%s\">%s</NOTE>\n",
            Escaped(note->Subject()).String(), Escaped(note->Type()).String(),
            Spelt(note->Created()).String(), Spelt(note->LastModified()).String(),
            EscapedLines(note->Text()).String());
    }
    std::fputs("\t\t</NOTES>\n", file);
}

void WriteUrls(FILE* file, const pimContact& contact) {
    for (const pimUrl* url : contact.Urls()) {
        std::fprintf(file, "\t\t<URL NAME=\"%s\">%s</URL>\n", Escaped(url->SiteName()).String(),
                     Escaped(url->Address()).String());
    }
}

// Attachments of every kind are written, though an import takes up only files.
void WriteAttachments(FILE* file, const pimContact& contact) {
    for (const pimAttachment* attachment : contact.Attachments()) {
        std::fprintf(file, "\t\t<ATTACHMENT KIND=\"%s\" TITLE=\"%s\">%s</ATTACHMENT>\n",
                     AttachedKindName(attachment->AttachedKind()),
                     Escaped(attachment->Description()).String(),
                     Escaped(attachment->Name()).String());
    }
}

} // namespace

status_t pimTranslatorXmlContact::Export(pimObjects& records, const char* path,
                                         ProgressWin* progress) {
    // Held until the file is committed, so that sections and contacts are written under one lock.
    const ContactData lock;
    ExportFile file;
    WriteHeader(file.Stream());
    // Sections have to come before the contacts: an import goes through the file once and can
    // resolve only ids it has already met.
    WriteSections(file.Stream());
    file.WriteEach<pimContact>(records, progress,
                               [&](const pimContact* contact) { Export(file.Stream(), contact); });
    return FinishDocument(file, path);
}

void pimTranslatorXmlContact::WriteSections(FILE* file) const {
    const FormatContext& store = Formats();
    if (m_parts.Has(kAddresses))
        WriteSection(file, "ADDRESSES", "LOCATION", store.addressKinds.Kinds());
    if (m_parts.Has(kGroups))
        WriteSection(file, "GROUPS", "GROUP", store.groups.Groups());
    if (m_parts.Has(kTelephones))
        WriteSection(file, "TELEPHONES", "LOCATION", store.phoneKinds.Kinds());
    if (m_parts.Has(kEmails))
        WriteSection(file, "EMAILS", "ACCOUNT", store.emailKinds.Kinds());
}

// The order of the table is the order in the file. The import finds these elements by tag, so it
// does not depend on that order. UID, CREATED, MODIFIED, NAME and FLAG belong to no part and are
// always written.
void pimTranslatorXmlContact::Export(FILE* file, const pimContact* contact) const {
    static constexpr struct {
        Part part;
        void (*write)(FILE*, const pimContact&);
    } kLists[] = {
        {kAddresses, WriteAddresses},
        {kTelephones, WriteNumbers},
        {kEmails, WriteEmails},
        {kGroups, WriteGroups},
        {kKeywords, WriteKeywords},
        {kNotes, WriteNotes},
        {kUrls, WriteUrls},
        {kAttachments, WriteAttachments},
        {kProperties, WriteProperties},
    };

    WriteRecordStart(file, "CONTACT", *contact);
    WriteName(file, *contact);
    if (m_parts.Has(kAccess))
        WriteTag(file, 2, "ACCESS", contact->AccessName());
    if (m_parts.Has(kMarked))
        WriteTag(file, 2, "MARKED", Spelt(contact->Marked()));
    if (m_parts.Has(kDeskbar))
        WriteTag(file, 2, "DESKBAR", Spelt(contact->DeskBar()));
    std::fprintf(file, "\t\t<FLAG>%" PRId32 "</FLAG>\n", contact->Flags());
    for (const auto& list : kLists) {
        if (m_parts.Has(list.part))
            list.write(file, *contact);
    }
    if (m_parts.Has(kSync))
        WriteSync(file, *contact);
    // Must begin its own line, or the reader would not see where the contact ends.
    std::fputs("\t</CONTACT>\n", file);
}

void pimTranslatorXmlContact::WriteName(FILE* file, const pimContact& contact) {
    std::fputs("\t\t<NAME>\n", file);
    for (const auto& field : kNameFields) {
        const LibString& text = (contact.Name().*field.get)();
        // A field left out here is read back as empty text, so nothing is lost by omitting it.
        if (field.writtenWhenEmpty || !text.IsEmpty())
            WriteText(file, 3, field.tag, text);
    }
    std::fputs("\t\t</NAME>\n", file);
}

void pimTranslatorXmlContact::WriteAddresses(FILE* file, const pimContact& contact) {
    for (const pimAddress* address : contact.Addresses()) {
        if (!address->IsFilled())
            continue;
        // The ID is the uid of the address's kind, which other addresses of the contact may share.
        OpenTagWithId(file, "ADDRESS", address->Uid());
        // The default names a kind, whose first address is the default one.
        const pimAddressList& addresses = contact.Addresses();
        // Comparing uids alone would mark every address of the default kind. With two of them,
        // only the one that ShownOfKind returns gets the attribute.
        if (address->Uid() == addresses.DefaultUid() &&
            addresses.ShownOfKind(address->Uid()) == address)
            std::fputs(" DEFAULT=\"TRUE\"", file);
        std::fputs(">\n", file);
        for (const auto& field : kAddressFields)
            WriteText(file, 3, field.tag, (address->*field.get)());
        std::fputs("\t\t</ADDRESS>\n", file);
    }
}

void pimTranslatorXmlContact::WriteNumbers(FILE* file, const pimContact& contact) {
    for (const pimPhoneNumber* number : contact.PhoneNumbers()) {
        // An empty number is kept if it is the default, so that the contact's choice of default
        // survives in the file.
        if (number->Number().IsEmpty() && !number->Default())
            continue;
        OpenTagWithId(file, "TELEPHONE", number->Uid());
        std::fprintf(file, " DEFAULT=\"%s\">\n", Spelt(number->Default()));
        WriteText(file, 3, "NUMBER", number->Number());
        if (!number->Extension().IsEmpty())
            WriteText(file, 3, "EXTENSION", number->Extension());
        std::fputs("\t\t</TELEPHONE>\n", file);
    }
}

void pimTranslatorXmlContact::WriteProperties(FILE* file, const pimContact& contact) {
    // A contact without properties gets no PROPERTIES element at all, which the import reads as an
    // empty list.
    if (contact.Properties().IsEmpty())
        return;
    std::fputs("\t\t<PROPERTIES>\n", file);
    for (const pimProperty* property : contact.Properties()) {
        std::fprintf(file,
                     "\t\t\t<PROPERTY PARENT=\"%" PRId32 "\" UID=\"%" PRId32
                     "\" TYPE=\"%s\" CATEGORY=\"%d\" ATTACHED=\"%" PRId32 "\">\n",
                     static_cast<int32>(property->ParentUid()), static_cast<int32>(property->Uid()),
                     OrUnknown(NameOfCode(kPropertyTypes, property->Type())), property->Category(),
                     property->Auid());
        // Label and tier are attributes of VALUE, not of PROPERTY, and ReadProperties looks for
        // them there.
        std::fprintf(file, "\t\t\t\t<VALUE LABEL=\"%s\" TIER=\"%s\">%s</VALUE>\n",
                     Escaped(property->Label()).String(), Escaped(property->GroupName()).String(),
                     Escaped(property->Value()).String());
        WriteSettings(file, *property);
        std::fputs("\t\t\t</PROPERTY>\n", file);
    }
    std::fputs("\t\t</PROPERTIES>\n", file);
}

void pimTranslatorXmlContact::WriteSettings(FILE* file, const pimProperty& property) {
    const int16 type = property.Type();
    const bool hasChoices = type == pimProperty::kBoolean || type == pimProperty::kChoice;
    // With no inner element, ReadProperties skips ReadSettings for such a property.
    if (type != pimProperty::kText && type != pimProperty::kNumeric && !hasChoices)
        return;

    const BMessage& settings = property.Settings();
    std::fputs("\t\t\t\t<PROPERTIES>\n", file);
    if (hasChoices) {
        // Ends at the first index for which there is no string: three choices are written from
        // indexes 0 to 2, and 3 stops the loop.
        for (int32 index = 0; const char* choice = settings.FindString("choice", index); ++index)
            WriteText(file, 5, "CHOICE", choice);
    } else if (type == pimProperty::kText) {
        WriteTag(file, 5, "LENGTH", std::to_string(settings.FindInt32("length")));
    } else {
        // Numbers contain nothing to escape and go through WriteTag; prefix and suffix are free
        // text and need WriteText.
        WriteTag(file, 5, "PLACES", std::to_string(settings.FindInt16("places")));
        WriteText(file, 5, "PREFIX", settings.FindString("prefix"));
        WriteText(file, 5, "SUFFIX", settings.FindString("suffix"));
        // Limits keep four decimals, so 1.23456 is written as 1.2346 and comes back as that.
        WriteTag(file, 5, "MIN", LibString().Formatted("%.4f", settings.FindFloat("min")));
        WriteTag(file, 5, "MAX", LibString().Formatted("%.4f", settings.FindFloat("max")));
    }
    std::fputs("\t\t\t\t</PROPERTIES>\n", file);
}
