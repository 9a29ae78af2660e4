/*
 * Turns the top-level elements of a contacts document into settings and contacts. The base class
 * passes them in file order: a section matches its entries to kinds or groups of the open data
 * file and binds the file's ids to their uids in one of four maps, and a CONTACT is then built by
 * looking its ids up there. A section must therefore precede the contacts that use it, since an id
 * that is not bound yet gives uid 0. EndImport empties the maps once the file is done.
 */
#include "translators/xml/pimTranslatorXmlContact.h"

#include "foundation/xml/xmlElement.h"
#include "model/context/FormatContext.h"
#include "model/records/pimContact.h"
#include "model/settings/kinds/SharedAddressLocationData.h"
#include "model/settings/kinds/SharedEmailAccountData.h"
#include "model/settings/kinds/SharedPhoneLocaleData.h"
#include "translators/xml/ContactDocument.h"
#include "translators/xml/XmlValues.h"

#include <memory>

using namespace contact_document;
using namespace xml_values;

namespace {

// One key for each Part, in the order of the enum: "groups" stands at index 6, the value of
// kGroups. A key too few would compile and leave a null pointer at the end.
constexpr const char* kPartKeys[pimTranslatorXmlContact::kPartCount] = {
    "access",   "marked", "deskbar", "addresses",   "telephones", "emails", "groups",
    "keywords", "notes",  "urls",    "attachments", "properties", "sync",
};

// Signed, because the export casts uids to int32 before it prints them and pimItemMap keeps the id
// as int32.
int32 IdOf(const xmlElement* element) {
    return NumberIn(AttributeOf(element, "ID"));
}

bool IsDefault(const xmlElement* element) {
    return IsTrue(AttributeOf(element, "DEFAULT"));
}

pimPhoneLocale::PhoneType PhoneTypeNamed(const LibString& word) {
    for (const pimPhoneLocale::PhoneType type : pimPhoneLocale::kTypes) {
        if (word.Compare(pimPhoneLocale::TypeName(type), true) == 0)
            return type;
    }
    // A word that names none of the types gives the enum's zero value.
    return {};
}

int16 PropertyTypeNamed(const LibString& word) {
    const auto type = CodeOfName(kPropertyTypes, word.String());
    // A type of no name that is known is read as text, in which any value can still be seen.
    return type.value_or(pimProperty::kText);
}

float FloatIn(const LibString& text) {
    // Stays 0 if GetFloat32 stores nothing.
    float number = 0;
    text.GetFloat32(number);
    return number;
}

} // namespace

pimTranslatorXmlContact::pimTranslatorXmlContact()
    : pimTranslatorXml(kXmlContactFormat), m_parts(kPartKeys) {}

// Every section that Import handles has to be listed, or ReadRecords passes over it. HEADER is cut
// out as well, but no branch in Import takes it, so it yields no record.
void pimTranslatorXmlContact::GetImportTags(LibStringList& tags) {
    for (const char* tag : {"HEADER", "ADDRESSES", "GROUPS", "TELEPHONES", "EMAILS", "CONTACT"})
        tags.Add(tag);
}

// Ids mean something only within their own file. Left in place, they could tie contacts of the
// next file to the wrong kinds when that file lacks a section.
void pimTranslatorXmlContact::EndImport() {
    for (pimItemMapList* map : {&m_addressKinds, &m_groups, &m_phoneKinds, &m_emailKinds})
        map->Clear();
}

pimObject* pimTranslatorXmlContact::Import(xmlElement& element) {
    const auto is = [&](const char* tag) { return element.Tag().Compare(tag, true) == 0; };
    if (is("CONTACT"))
        return ReadContact(element);

    if (is("ADDRESSES"))
        ReadKinds(element, "LOCATION", Formats().addressKinds, m_addressKinds);
    else if (is("GROUPS"))
        ReadGroups(element);
    else if (is("TELEPHONES"))
        ReadPhoneKinds(element);
    else if (is("EMAILS"))
        ReadKinds(element, "ACCOUNT", Formats().emailKinds, m_emailKinds);
    // Sections only change settings and maps; null tells ReadRecord that there is nothing to
    // insert.
    return nullptr;
}

template <typename Settings>
void pimTranslatorXmlContact::ReadKinds(xmlElement& section, const char* tag, Settings& settings,
                                        pimItemMapList& map) {
    // A later section of the same sort replaces the bindings of an earlier one.
    map.Clear();
    for (const xmlElement* entry : GetChildren(&section, tag)) {
        const LibString name = TextOf(entry);
        // If the file has "Home" with ID 5 and the data file's "Home" has uid 12, 5 is bound to
        // 12. Without such a kind one is created, and 5 is bound to its new uid. Settings are
        // reported as changed only in the second case.
        auto* kind = settings.Kinds().Find(name.String());
        if (!kind) {
            kind = settings.Kinds().Create();
            kind->SetName(name);
            Run().Changed(settings);
        }
        map.Add(IdOf(entry), kind->Uid());
    }
}

void pimTranslatorXmlContact::ReadGroups(xmlElement& section) {
    m_groups.Clear();
    for (const xmlElement* entry : GetChildren(&section, "GROUP"))
        m_groups.Add(IdOf(entry), Run().GroupUid(TextOf(entry)));
}

void pimTranslatorXmlContact::ReadPhoneKinds(xmlElement& section) {
    SharedPhoneLocaleData& settings = Formats().phoneKinds;
    m_phoneKinds.Clear();
    for (const xmlElement* entry : GetChildren(&section, "LOCATION")) {
        const LibString name = TextOf(entry);
        const auto type = PhoneTypeNamed(AttributeOf(entry, "TYPE"));
        // Name and type must both match, so one name can stand for several kinds of different
        // type.
        pimPhoneLocale* kind = settings.Kinds().FindByType(name, type);
        if (!kind)
            kind = settings.Kinds().Create(name, type);
        // The file's masks replace those of a kind that already existed, which is why the settings
        // are reported as changed for every entry, not just for new ones.
        kind->SetAreaCodeMask(AttributeOf(entry, "AREACODE"));
        kind->SetNumberMask(AttributeOf(entry, "NUMBER"));
        Run().Changed(settings);
        m_phoneKinds.Add(IdOf(entry), kind->Uid());
    }
}

// The caller owns the result. Groups, addresses, numbers and e-mails are resolved through the
// maps, so their sections must have been read by now.
pimContact* pimTranslatorXmlContact::ReadContact(xmlElement& element) const {
    auto* contact = new pimContact;
    ReadCommonFields(element, *contact);
    // May be null; GetText then returns empty text, and each name field is set to that.
    xmlElement* name = element.GetChild("NAME");
    for (const auto& field : kNameFields)
        (contact->Name().*field.set)(GetText(name, field.tag));
    contact->SetMarked(GetText(&element, "MARKED").Compare("TRUE", true) == 0);
    contact->SetDeskBar(GetText(&element, "DESKBAR").Compare("TRUE", true) == 0);

    ReadAddresses(element, *contact);
    ReadNumbersAndEmails(element, *contact);
    for (const xmlElement* keyword : GetChildren(&element, "KEYWORD"))
        contact->KeyWords().Add(TextOf(keyword));
    for (const xmlElement* group : GetChildren(&element, "GROUP")) {
        // An unbound group id is left out, whereas addresses, numbers and e-mails with an unbound
        // id are kept with kind uid 0.
        if (const uint32 uid = m_groups.Find(IdOf(group)))
            contact->Groups().Add(uid);
    }
    ReadNotes(element, *contact);
    ReadLinks(element, *contact);
    ReadProperties(element, *contact);
    return contact;
}

void pimTranslatorXmlContact::ReadAddresses(xmlElement& element, pimContact& contact) const {
    for (xmlElement* entry : GetChildren(&element, "ADDRESS")) {
        // The uid given to an address is that of its kind, so several addresses can share one. The
        // unique_ptr frees an address that turns out to be unfilled.
        auto address = std::make_unique<pimAddress>(m_addressKinds.Find(IdOf(entry)));
        for (const auto& field : kAddressFields)
            (*address.*field.set)(GetText(entry, field.tag));
        if (!address->IsFilled())
            continue;
        // Has to come before release, after which the pointer is null. The default is stored as a
        // kind's uid, not as a particular address.
        if (IsDefault(entry))
            contact.Addresses().SetDefault(address->Uid());
        contact.Addresses().Insert(address.release());
    }
}

void pimTranslatorXmlContact::ReadNumbersAndEmails(xmlElement& element, pimContact& contact) const {
    for (xmlElement* entry : GetChildren(&element, "TELEPHONE")) {
        contact.PhoneNumbers().Add(m_phoneKinds.Find(IdOf(entry)), GetText(entry, "NUMBER"),
                                   GetText(entry, "EXTENSION").String(), IsDefault(entry));
    }
    for (const xmlElement* entry : GetChildren(&element, "EMAIL"))
        contact.Emails().Add(m_emailKinds.Find(IdOf(entry)), TextOf(entry), IsDefault(entry));
}

void pimTranslatorXmlContact::ReadNotes(xmlElement& element, pimContact& contact) {
    // Without a NOTES element GetChildren receives null and the loop has nothing to do.
    for (xmlElement* entry : GetChildren(element.GetChild("NOTES"), "NOTE")) {
        pimNote* note = contact.Notes().Create();
        note->SetSubject(AttributeOf(entry, "SUBJECT"));
        note->SetType(AttributeOf(entry, "TYPE"));
        // The text may span lines, marked by P elements, so it needs GetLines; the other values
        // are attributes.
        note->SetText(GetLines(entry));
        note->SetCreated(MomentIn(AttributeOf(entry, "CREATED"), note->Created()));
        note->SetLastModified(MomentIn(AttributeOf(entry, "MODIFIED"), note->LastModified()));
    }
}

void pimTranslatorXmlContact::ReadLinks(xmlElement& element, pimContact& contact) {
    for (const xmlElement* entry : GetChildren(&element, "URL"))
        contact.Urls().Add(AttributeOf(entry, "NAME"), TextOf(entry));

    for (const xmlElement* entry : GetChildren(&element, "ATTACHMENT")) {
        // Attached contacts and events are known by uids that mean nothing in this data file.
        if (!AttributeOf(entry, "KIND").BeginsWith("f"))
            continue;
        auto* attachment = new pimAttachment(KIND_FILE);
        attachment->SetName(TextOf(entry));
        attachment->SetDescription(AttributeOf(entry, "TITLE"));
        contact.Attachments().Insert(attachment);
    }
}

void pimTranslatorXmlContact::ReadProperties(xmlElement& element, pimContact& contact) {
    for (xmlElement* entry : GetChildren(element.GetChild("PROPERTIES"), "PROPERTY")) {
        const auto number = [entry](const char* name) {
            return NumberIn(AttributeOf(entry, name));
        };
        const xmlElement* value = entry->GetChild("VALUE");
        // PARENT and UID are taken over as the file gives them, without a map, so links between
        // the properties of a contact hold.
        auto* property = new pimProperty(number("PARENT"), number("UID"));
        property->SetGroupName(AttributeOf(value, "TIER"));
        // Only the low 16 bits are kept: 70000 would become 4464.
        property->SetCategory(static_cast<int16>(number("CATEGORY")));
        property->SetLabel(AttributeOf(value, "LABEL"));
        property->SetAuid(number("ATTACHED"));
        // Must precede ReadSettings, which chooses the fields to read by the property's type.
        property->SetTypeOnly(PropertyTypeNamed(AttributeOf(entry, "TYPE")));
        // This inner PROPERTIES holds the settings of one property, not a further list of
        // properties.
        if (xmlElement* settings = entry->GetChild("PROPERTIES"))
            ReadSettings(*settings, *property);
        property->SetValue(TextOf(value));
        contact.Properties().Insert(property);
    }
}

// The field names and their types must agree with WriteSettings, which looks the values up again.
// A property of any other type gets no settings.
void pimTranslatorXmlContact::ReadSettings(xmlElement& element, pimProperty& property) {
    BMessage& settings = property.Settings();
    switch (property.Type()) {
    case pimProperty::kText:
        settings.AddInt32("length", NumberIn(GetText(&element, "LENGTH")));
        break;
    case pimProperty::kNumeric:
        settings.AddInt16("places", static_cast<int16>(NumberIn(GetText(&element, "PLACES"))));
        settings.AddString("prefix", GetText(&element, "PREFIX").String());
        settings.AddString("suffix", GetText(&element, "SUFFIX").String());
        settings.AddFloat("min", FloatIn(GetText(&element, "MIN")));
        settings.AddFloat("max", FloatIn(GetText(&element, "MAX")));
        break;
    case pimProperty::kBoolean:
    case pimProperty::kChoice:
        // All choices go under one name, so their order in the file becomes their index: the first
        // CHOICE is index 0.
        for (const xmlElement* choice : GetChildren(&element, "CHOICE"))
            settings.AddString("choice", TextOf(choice).String());
        break;
    }
}
