#include "translators/ldif/pimTranslatorLDIF.h"

#include "foundation/text/Ascii.h"
#include "model/records/pimContact.h"
#include "model/settings/OptionalFields.h"
#include "model/settings/SharedGroupsData.h"
#include "model/settings/SharedPhoneLocaleData.h"
#include "model/store/ContactDataLooper.h"
#include "platform/storage/FileTypes.h"
#include "platform/support/Encoding.h"
#include "translators/ExportFile.h"
#include "translators/ImportRun.h"
#include "translators/MappedField.h"
#include "translators/ldif/LdifEntry.h"
#include "translators/ldif/LdifName.h"
#include "translators/ldif/pimLdifFile.h"

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <utility>

namespace {

using enum MappedField;
using Ldif = pimTranslatorLDIF;

/// Whether a reader gets the value back when it is written as it is.
bool IsPlain(std::string_view value) {
    return value == ascii::Trim(value) && !value.starts_with(':') && !value.starts_with('<') &&
           std::ranges::none_of(
               value, [](uint8 byte) { return byte == '\n' || byte == '\r' || byte >= 0x80; });
}

void WriteField(FILE* file, const char* name, const LibString& value) {
    if (IsPlain(value.View()))
        std::fprintf(file, "%s: %s\n", name, value.String());
    else
        std::fprintf(file, "%s:: %s\n", name, EncodeBase64(value.View()).c_str());
}

/// For one value within a distinguished name.
std::string Escaped(std::string_view value) {
    constexpr std::string_view kSpecial = ",+\"\\<>;=";
    std::string text;
    for (size_t index = 0; index < value.size(); ++index) {
        const char byte = value[index];
        const bool isOuterBlank = byte == ' ' && (index == 0 || index + 1 == value.size());
        if (kSpecial.find(byte) != kSpecial.npos || isOuterBlank || (byte == '#' && index == 0))
            text += '\\';
        text += byte;
    }
    return text;
}

/// The name and the address that are known. Readers refuse an empty part, and take an entry
/// without any parts.
LibString DistinguishedName(std::string_view fullName, std::string_view email) {
    std::string name;
    for (const auto& [key, value] : {std::pair{"cn=", fullName}, {"mail=", email}}) {
        if (value.empty())
            continue;
        if (!name.empty())
            name += ',';
        name += key + Escaped(value);
    }
    return name;
}

/// The address, then what the site is called. It names the link "homeurl" gave, which has no room
/// for the name.
void ReadLabeledLink(std::string_view text, pimUrlList& links) {
    const size_t blank = text.find(' ');
    const LibString address(text.substr(0, blank));
    const LibString name(blank == text.npos ? "" : ascii::Trim(text.substr(blank)));
    for (pimUrl* link : links) {
        if (link->Address() == address && link->SiteName().IsEmpty())
            return link->SetSiteName(name);
    }
    links.Add(name, address);
}

LibString Timestamp(const LibDateTime& moment) {
    LibString text;
    moment.GetIso8601(text);
    text.RemoveAllChar('T');
    return text;
}

} // namespace

struct pimTranslatorLDIF::Setting {
    const char* key;
    uint32 Ldif::*kind;
};

const Ldif::Setting pimTranslatorLDIF::kSettings[] = {
    {"email", &Ldif::m_email},       {"address", &Ldif::m_address},
    {"wphone", &Ldif::m_workPhone},  {"hphone", &Ldif::m_homePhone},
    {"fax", &Ldif::m_fax},           {"pager", &Ldif::m_pager},
    {"cell", &Ldif::m_cellular},     {"waddr", &Ldif::m_workAddress},
    {"haddr", &Ldif::m_homeAddress},
};

/// Whether export writes the attribute: always, as readers of our older files expect, only with a
/// value, or never, for the names of other programs that import reads beside ours.
enum class Written { kAlways, kWithValue, kNever };

struct pimTranslatorLDIF::Attribute {
    const char* name;
    MappedField field;
    uint32 Ldif::*kind;
    Written written = Written::kAlways;
};

// In the order in which they are written. The home address comes first, as address books write
// it, so that it is the first address again when the file is read.
const Ldif::Attribute pimTranslatorLDIF::kAttributes[] = {
    {"mozillahomestreet", kStreet, &Ldif::m_homeAddress, Written::kWithValue},
    {"mozillahomestreet2", kStreet2, &Ldif::m_homeAddress, Written::kWithValue},
    {"mozillahomelocalityname", kCity, &Ldif::m_homeAddress, Written::kWithValue},
    {"mozillahomestate", kState, &Ldif::m_homeAddress, Written::kWithValue},
    {"mozillahomepostalcode", kPostalCode, &Ldif::m_homeAddress, Written::kWithValue},
    {"mozillahomecountryname", kCountry, &Ldif::m_homeAddress, Written::kWithValue},
    {"o", kCompany, &Ldif::m_workAddress},
    {"title", kTitle, &Ldif::m_workAddress},
    {"ou", kDepartment, &Ldif::m_workAddress},
    {"locality", kCity, &Ldif::m_address},
    {"st", kState, &Ldif::m_address},
    {"streetaddress", kStreet, &Ldif::m_address},
    {"postalcode", kPostalCode, &Ldif::m_address},
    {"countryname", kCountry, &Ldif::m_address},
    {"telephonenumber", kPhone, &Ldif::m_workPhone},
    {"homephone", kPhone, &Ldif::m_homePhone},
    {"facsimiletelephonenumber", kPhone, &Ldif::m_fax},
    {"pagerphone", kPhone, &Ldif::m_pager},
    {"cellphone", kPhone, &Ldif::m_cellular},
    {"mozillaworkstreet2", kStreet2, &Ldif::m_address, Written::kWithValue},
    {"street", kStreet, &Ldif::m_address, Written::kNever},
    {"l", kCity, &Ldif::m_address, Written::kNever},
    {"c", kCountry, &Ldif::m_address, Written::kNever},
    {"mobile", kPhone, &Ldif::m_cellular, Written::kNever},
    {"pager", kPhone, &Ldif::m_pager, Written::kNever},
    {"mozillasecondemail", kEmail, &Ldif::m_email, Written::kNever},
    {"description", kNote, nullptr, Written::kNever},
    {"mozillaworkurl", kUrl, nullptr, Written::kNever},
    {"mozillahomeurl", kUrl, nullptr, Written::kNever},
};

void pimTranslatorLDIF::Archive(BMessage& archive) const {
    for (const auto& [key, kind] : kSettings)
        archive.AddInt32(key, static_cast<int32>(this->*kind));
}

void pimTranslatorLDIF::Restore(const BMessage& archive) {
    for (const auto& [key, kind] : kSettings)
        RestoreIfPresent(archive, key, this->*kind);
}

float pimTranslatorLDIF::Supported(const char* path) {
    pimLdifFile file;
    if (!(HasFileType(path, kLdifType) || HasFileType(path, kPlainTextType)) || !file.Open(path))
        return 0;
    for (LibString name, value; file.GetNextField(name, value);) {
        if (ascii::EqualIgnoringCase(name.View(), "cn"))
            return 1;
    }
    return 0;
}

int32 pimTranslatorLDIF::Import(const char* path, pimObjects& records) {
    pimLdifFile file;
    if (!file.Open(path))
        return records.Size();
    std::vector<LdifEntry> entries = ReadEntries(file);
    std::unordered_map<std::string, pimContact*> byName;
    std::vector<const LdifEntry*> lists;
    int32 skipped = 0;
    for (const LdifEntry& entry : entries) {
        if (entry.IsList()) {
            lists.push_back(&entry);
            continue;
        }
        if (entry.IsChange()) {
            ++skipped;
            continue;
        }
        auto contact = std::make_unique<pimContact>();
        // Before the first "dn" line files often hold only their version.
        if (!ReadEntry(entry, *contact) && &entry == &entries.front())
            continue;
        byName.try_emplace(ComparableName(entry.dn.View()), contact.get());
        records.Insert(contact.release());
    }

    ImportRun run;
    for (const LdifEntry* list : lists) {
        LdifName name;
        for (const auto& [attribute, value] : list->attributes)
            name.Read(attribute.View(), value);
        pimName groupName;
        name.Apply(groupName);
        for (const LibString& member : list->Members()) {
            const auto found = byName.find(ComparableName(member.View()));
            if (found != byName.end() && !member.IsEmpty())
                found->second->Groups().Add(run.GroupUid(groupName.GetFullName()));
        }
    }
    SetSkipped(skipped);
    return records.Size();
}

bool pimTranslatorLDIF::ReadEntry(const LdifEntry& entry, pimContact& contact) const {
    LdifName person;
    bool holdsSomething = false;
    for (const auto& [attribute, value] : entry.attributes) {
        const bool isName = person.Read(attribute.View(), value);
        holdsSomething = (isName || ReadField(attribute.View(), value, contact)) || holdsSomething;
    }
    person.Apply(contact.Name());
    return holdsSomething;
}

bool pimTranslatorLDIF::ReadField(std::string_view attribute, const LibString& value,
                                  pimContact& contact) const {
    if (attribute == "mail" && m_email != 0) {
        SetMappedText(contact, kEmail, m_email, value);
        return true;
    }
    if (attribute == "homeurl") {
        SetMappedText(contact, kUrl, 0, value);
        return true;
    }
    if (attribute == "labeleduri") {
        ReadLabeledLink(value.View(), contact.Urls());
        return true;
    }
    for (const auto& [name, field, kind, written] : kAttributes) {
        if (attribute == name && (!kind || this->*kind != 0)) {
            SetMappedText(contact, field, kind ? this->*kind : 0, value);
            return true;
        }
    }
    return false;
}

void pimTranslatorLDIF::GetAttributes(const char* path, BMessage& attributes) {
    pimLdifFile file;
    if (!file.Open(path))
        return;
    for (LibString name, value; file.GetNextField(name, value);)
        attributes.AddString(name, value.String());
}

status_t pimTranslatorLDIF::Export(pimObjects& records, const char* path, ProgressWin* progress) {
    ExportFile file;
    // A list entry for each group, in the order in which the contacts first name them.
    std::vector<std::pair<uint32, std::vector<LibString>>> lists;
    file.WriteEach<pimContact>(records, progress, [&](const pimContact* contact) {
        Export(contact, file.Stream());
        const LibString name = ContactName(*contact);
        for (const uint32* group : contact->Groups()) {
            auto list = std::ranges::find(lists, *group, &decltype(lists)::value_type::first);
            if (list == lists.end())
                list = lists.insert(list, {*group, {}});
            list->second.push_back(name);
        }
    });
    const pimGroupList& groups = ContactData::data->groups.Groups();
    for (const auto& [uid, members] : lists) {
        const pimGroup* group = groups.FindByUid(uid);
        if (!group)
            continue;
        WriteField(file.Stream(), "dn", DistinguishedName(group->Name().View(), {}));
        WriteField(file.Stream(), "cn", group->Name());
        for (const LibString& member : members)
            WriteField(file.Stream(), "member", member);
        std::fputs("objectclass: top\nobjectclass: groupOfNames\n\n", file.Stream());
    }
    return file.Commit(path, kLdifType);
}

LibString pimTranslatorLDIF::ContactName(const pimContact& contact) const {
    return DistinguishedName(contact.Name().GetFullName().View(),
                             MappedText(contact, kEmail, m_email).View());
}

void pimTranslatorLDIF::Export(const pimContact* contact, FILE* file) const {
    const LibString fullName = contact->Name().GetFullName();
    const LibString email = MappedText(*contact, kEmail, m_email);
    WriteField(file, "dn", ContactName(*contact));
    WriteField(file, "modifytimestamp", Timestamp(contact->LastModified()));
    WriteField(file, "cn", fullName);
    WriteField(file, "mail", email);
    WriteField(file, "givenname", contact->Name().First());
    WriteField(file, "sn", contact->Name().Last());
    for (const auto& [name, field, kind, written] : kAttributes) {
        const LibString text = written == Written::kNever || this->*kind == 0
                                   ? LibString()
                                   : MappedText(*contact, field, this->*kind);
        if (written == Written::kAlways || !text.IsEmpty())
            WriteField(file, name, text);
    }
    WriteField(file, "homeurl", MappedText(*contact, kUrl, 0));
    ExportMore(*contact, file);
    std::fputs("objectclass: top\nobjectclass: person\n\n", file);
}

// What the lines above leave out: every further e-mail address, number, link and note.
void pimTranslatorLDIF::ExportMore(const pimContact& contact, FILE* file) const {
    const pimEmail* first = contact.Emails().ShownOfAccount(m_email);
    for (const pimEmail* email : contact.Emails()) {
        if (email != first)
            WriteField(file, "mail", email->Address());
    }
    const pimPhoneLocaleList& kinds = ContactData::data->phoneKinds.Kinds();
    for (const pimPhoneNumber* phone : contact.PhoneNumbers()) {
        const auto ownAttribute = std::ranges::find_if(kAttributes, [&](const Attribute& row) {
            return row.field == kPhone && row.written != Written::kNever && this->*row.kind != 0 &&
                   this->*row.kind == phone->Uid();
        });
        const bool hasOwn = ownAttribute != std::end(kAttributes);
        // The lines above hold the default or first number of each of their kinds; a second one
        // of a kind is a second value of the kind's attribute.
        if (hasOwn && contact.PhoneNumbers().ShownOfKind(phone->Uid()) == phone)
            continue;
        const pimPhoneLocale* kind = kinds.FindByUid(phone->Uid());
        const auto type = kind ? kind->Type() : pimPhoneLocale::kVoice;
        WriteField(file,
                   hasOwn                           ? ownAttribute->name
                   : type == pimPhoneLocale::kFax   ? "facsimiletelephonenumber"
                   : type == pimPhoneLocale::kPager ? "pagerphone"
                                                    : "telephonenumber",
                   phone->GetNumber('x'));
    }
    bool isFirst = true;
    for (const pimUrl* url : contact.Urls()) {
        if (!std::exchange(isFirst, false) || !url->SiteName().IsEmpty()) {
            LibString text = url->Address();
            if (!url->SiteName().IsEmpty())
                text.Append(" ").Append(url->SiteName().View());
            WriteField(file, "labeleduri", text);
        }
    }
    for (const pimNote* note : contact.Notes())
        WriteField(file, "description", note->Text());
}
