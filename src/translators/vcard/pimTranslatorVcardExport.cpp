/*
 * Writes contacts as vCard 2.1 text, one block from "begin:vcard" to "end:vcard" for each contact.
 * The Export that takes a path runs the one for a single contact over the records and then commits
 * the file under the vCard type. The three maps are used in reverse here: a kind's uid is looked
 * up to get the type name that goes after the property name. Title and organization come from one
 * address, the one that OfficeAddress picks.
 */
#include "model/context/FormatContext.h"
#include "model/records/pimContact.h"
#include "model/settings/formats/SharedDateData.h"
#include "model/settings/kinds/SharedPhoneLocaleData.h"
#include "platform/storage/FileTypes.h"
#include "translators/ExportFile.h"
#include "translators/MappedField.h"
#include "translators/vcard/ContentLineWriter.h"
#include "translators/vcard/pimTranslatorVcard.h"

#include <cstdio>

namespace {

constexpr char kExtensionMark = 'x';

// With a row named "work", "adr" becomes "adr;work"; a null row leaves the bare "adr".
std::string Head(const char* property, const vCardMap* type) {
    return type ? std::string(property) + ';' + type->name.String() : std::string(property);
}

/// A kind that no row converts to goes out as the type that its own type stands for.
std::string PhoneHead(const FormatContext& context, const vCardMapList& map, uint32 kind) {
    if (const vCardMap* row = map.FindByUid(kind))
        return Head("tel", row);
    // A uid that the phone kinds don't hold gives null here and counts as voice, so a number is
    // written even when its kind is unknown.
    const pimPhoneLocale* locale = context.phoneKinds.Kinds().FindByUid(kind);
    switch (locale ? locale->Type() : pimPhoneLocale::kVoice) {
    case pimPhoneLocale::kFax:
        return "tel;fax";
    case pimPhoneLocale::kPager:
        return "tel;pager";
    case pimPhoneLocale::kData:
        return "tel;modem";
    default:
        return "tel;voice";
    }
}

// "internet" is there whatever the map says, so a row of that name adds nothing, while a row
// "home" gives "email;internet;home". Without a row the head stays "email;internet".
std::string EmailHead(const vCardMapList& map, uint32 account) {
    const vCardMap* row = map.FindByUid(account);
    std::string head = "email;internet";
    if (row && row->name != "internet")
        head.append(";").append(row->name.View());
    return head;
}

// Company, department and title don't count as a place: an address that holds only these gets no
// "adr" line, though as the office it still fills "org" and "title".
bool HasPlace(const pimAddress& address) {
    for (const LibString* text :
         {&address.Street1(), &address.Street2(), &address.Street3(), &address.City(),
          &address.State(), &address.PostalCode(), &address.Country()}) {
        if (!text->IsBlank())
            return true;
    }
    return false;
}

// The parts stand in the order that vCard::ParseValue names them, so the two empty ones are "po"
// and "ext". The street lines share one part, joined by line ends: "Hall B", "", "Dock 2" becomes
// "Hall B\nDock 2", which AddContactAddress splits again at its first line end.
void WriteAddress(FILE* file, const std::string& head, const pimAddress& address) {
    LibString street = address.Street1();
    for (const LibString* line : {&address.Street2(), &address.Street3()}) {
        if (!line->IsEmpty())
            street.Append("\n").Append(line->View());
    }
    WriteContentParts(file, head,
                      {"", "", street.View(), address.City().View(), address.State().View(),
                       address.PostalCode().View(), address.Country().View()});
}

/// The birthday as the later versions write it, when its text is a date in the user's format.
void WriteBirthday(const FormatContext& context, FILE* file, const pimContact& contact) {
    const std::optional<LibDate> date = BirthdayOf(context, contact);
    if (!date)
        return;
    // Three ints of up to 11 characters, two hyphens and the closing null take at most 36, so even
    // an odd year fits. 15 April 1970 gives "1970-04-15", a form that ReadDate takes.
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", static_cast<int>(date->GetYear()),
                  static_cast<int>(date->GetMonth()), static_cast<int>(date->GetDay()));
    WriteContentLine(file, "bday", text);
}

} // namespace

status_t pimTranslatorVcard::Export(pimObjects& records, const char* path, ProgressWin* progress) {
    ExportFile file;
    file.WriteEach<pimContact>(records, progress,
                               [&](const pimContact* contact) { Export(contact, file.Stream()); });
    return file.Commit(path, kVcardType);
}

void pimTranslatorVcard::Export(const pimContact* contact, FILE* file) const {
    const pimName& name = contact->Name();
    std::fputs("begin:vcard\n", file);
    WriteContentLine(file, "version", "2.1");
    WriteContentLine(file, "fn", name.GetFullName().View());
    WriteContentParts(file, "n",
                      {name.Last().View(), name.First().View(), name.Middle().View(),
                       name.Prefix().View(), name.Suffix().View()});

    const pimAddress* office = OfficeAddress(*contact);
    // The office's title wins; the name's own stands in when there is no office or its title is
    // empty.
    const LibString& title = office && !office->Title().IsEmpty() ? office->Title() : name.Title();
    WriteContentLine(file, "title", title.View());
    if (office && !(office->Company().IsEmpty() && office->Department().IsEmpty()))
        WriteContentParts(file, "org", {office->Company().View(), office->Department().View()});
    WriteBirthday(Formats(), file, *contact);

    // The contact's defaults are the card's preferred number, e-mail address and address.
    const auto preferred = [](std::string head, bool isDefault) {
        return isDefault ? head.append(";pref") : head;
    };
    for (const pimPhoneNumber* phone : contact->PhoneNumbers()) {
        if (!phone->Number().IsEmpty())
            WriteContentLine(
                file, preferred(PhoneHead(Formats(), m_phoneMap, phone->Uid()), phone->Default()),
                phone->GetNumber(kExtensionMark).View());
    }
    for (const pimUrl* url : contact->Urls()) {
        if (!url->Address().IsEmpty())
            WriteContentLine(file, "url", url->Address().View());
    }
    for (const pimEmail* email : contact->Emails()) {
        if (!email->Address().IsEmpty())
            WriteContentLine(file,
                             preferred(EmailHead(m_emailMap, email->Account()), email->Default()),
                             email->Address().View());
    }
    const pimAddressList& addresses = contact->Addresses();
    // A default uid of 0 means that no default is set. The loop compares pointers and not uids, as
    // several addresses may share the default kind and only one may be marked "pref".
    const pimAddress* defaultAddress =
        addresses.DefaultUid() != 0 ? addresses.GetDefault() : nullptr;
    for (const pimAddress* address : addresses) {
        if (HasPlace(*address))
            WriteAddress(file,
                         preferred(Head("adr", m_addressMap.FindByUid(address->Uid())),
                                   address == defaultAddress),
                         *address);
    }
    for (const pimNote* note : contact->Notes()) {
        if (!note->Text().IsEmpty())
            WriteContentLine(file, "note", note->Text().View());
    }
    std::fputs("end:vcard\n\n", file);
}

// Unlike OfficeKind, this goes on to the default type's kind when the contact has no address of
// the work kind, not just when work is not converted. Null when neither is found; the card then
// has no "org" line.
const pimAddress* pimTranslatorVcard::OfficeAddress(const pimContact& contact) const {
    const pimAddressList& addresses = contact.Addresses();
    for (const uint32 kind : {m_addressMap.FindByName("work"), m_addressMap.FindDefault()}) {
        if (const pimAddress* address = kind != 0 ? addresses.FindByUid(kind) : nullptr)
            return address;
    }
    return nullptr;
}
