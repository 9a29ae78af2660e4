/*
 * Converts between contacts and person files, whose attributes carry the fields. Import walks a
 * file or folder tree and hands each person file to Read; both Export overloads pick a file name
 * and hand the contact to Write. Read and Write go through the same attribute table, which ties an
 * attribute to a contact field and to the setting that holds its kind, so the two directions stay
 * in step. Archive and Restore share a second table in the same way.
 */
#include "translators/people/pimTranslatorPeople.h"

#include "foundation/text/Ascii.h"
#include "model/context/FormatContext.h"
#include "model/records/pimContact.h"
#include "model/records/pimObjects.h"
#include "model/settings/OptionalFields.h"
#include "model/settings/kinds/SharedPhoneLocaleData.h"
#include "model/settings/lists/SharedGroupsData.h"
#include "platform/storage/BDirectory.h"
#include "platform/storage/BEntry.h"
#include "platform/storage/BFile.h"
#include "platform/storage/FileTypes.h"
#include "translators/FactoryKinds.h"
#include "translators/ImportRun.h"
#include "translators/ImportText.h"
#include "translators/MappedField.h"
#include "translators/RecordProgress.h"
#include "translators/people/PersonFileNames.h"

#include <set>
#include <sys/stat.h>
#include <utility>

namespace {

using enum MappedField;
using VisitedFolders = std::set<std::pair<dev_t, ino_t>>;

constexpr mode_t kFolderMode = 0775;

constexpr char kNameAttribute[] = "META:name";
constexpr char kUrlAttribute[] = "META:url";
constexpr char kGroupAttribute[] = "META:group";

bool IsPersonFile(const BEntry& entry) {
    return FileTypeOf(entry.Path()) == kPersonType;
}

/// Links are followed, so a folder may turn up again below itself.
void VisitPersonFiles(const BEntry& entry, VisitedFolders& visited, const auto& visit) {
    struct stat info = {};
    if (entry.GetStat(&info) != B_OK)
        return;
    if (!S_ISDIR(info.st_mode)) {
        if (IsPersonFile(entry))
            visit(BNode(&entry));
    } else if (visited.emplace(info.st_dev, info.st_ino).second) {
        // The device and inode were recorded by the condition above, before the descent, so a link
        // back to an enclosing folder finds its pair already present and ends there. Without that
        // the recursion would not stop.
        BDirectory folder(&entry);
        for (BEntry child; folder.GetNextEntry(&child, true) == B_OK;)
            VisitPersonFiles(child, visited, visit);
    }
}

// An attribute that is missing or cannot be read gives an empty text, which Read treats as nothing
// to set.
LibString ReadText(const BNode& file, const char* attribute) {
    std::string bytes;
    return file.ReadAttrString(attribute, &bytes) == B_OK ? ToUtf8(bytes) : std::string();
}

void JoinGroups(pimContact& contact, std::string_view names, ImportRun& run) {
    while (!names.empty()) {
        // Without a comma, find gives npos and substr takes the rest.
        const std::string_view name = names.substr(0, names.find(','));
        // The extra 1 drops the comma, and the minimum keeps the last name from removing more than
        // is left. "Work, Golf" first loses 5 characters, then " Golf" loses min(6, 5) = 5 and the
        // loop ends.
        names.remove_prefix(std::min(name.size() + 1, names.size()));
        if (const uint32 uid = run.GroupUid(ascii::Trim(name)); uid != 0)
            contact.Groups().Add(uid);
    }
}

LibString GroupNames(const FormatContext& context, const pimContact& contact) {
    LibString names;
    // A uid that no longer finds a group is left out of the list.
    for (const uint32* uid : contact.Groups()) {
        if (const pimGroup* group = std::as_const(context.groups).Groups().FindByUid(*uid))
            pimName::AppendName(names, group->Name(), ",");
    }
    return names;
}

} // namespace

// One table entry for both Archive and Restore: the key in the archive and the member it belongs
// to. A renamed key would no longer find the value in settings already stored.
struct pimTranslatorPeople::Setting {
    const char* key;
    uint32 pimTranslatorPeople::*kind;
};

const pimTranslatorPeople::Setting pimTranslatorPeople::kSettings[] = {
    {"address", &pimTranslatorPeople::m_address},  {"company", &pimTranslatorPeople::m_company},
    {"hphone", &pimTranslatorPeople::m_homePhone}, {"wphone", &pimTranslatorPeople::m_workPhone},
    {"fax", &pimTranslatorPeople::m_fax},          {"email", &pimTranslatorPeople::m_email},
};

// Several attributes may share a setting, as the five address parts do, and several may share a
// field, as the three telephone numbers do. It takes both to say where a text goes.
struct pimTranslatorPeople::Attribute {
    const char* name;
    MappedField field;
    uint32 pimTranslatorPeople::*kind;
};

const pimTranslatorPeople::Attribute pimTranslatorPeople::kAttributes[] = {
    {"META:company", kCompany, &pimTranslatorPeople::m_company},
    {"META:address", kStreet, &pimTranslatorPeople::m_address},
    {"META:city", kCity, &pimTranslatorPeople::m_address},
    {"META:state", kState, &pimTranslatorPeople::m_address},
    {"META:zip", kPostalCode, &pimTranslatorPeople::m_address},
    {"META:country", kCountry, &pimTranslatorPeople::m_address},
    {"META:hphone", kPhone, &pimTranslatorPeople::m_homePhone},
    {"META:wphone", kPhone, &pimTranslatorPeople::m_workPhone},
    {"META:fax", kPhone, &pimTranslatorPeople::m_fax},
    {"META:email", kEmail, &pimTranslatorPeople::m_email},
};

// Without these a new file's People files held the name and the home e-mail address alone.
void pimTranslatorPeople::SetDefault() {
    // Kinds are looked up by name because their uids belong to the open file. Company and address
    // are both address kinds, so the company goes to the office address and the rest to the home
    // one.
    SetAddress(AddressKindNamed(Context(), "Home"));
    SetCompany(AddressKindNamed(Context(), "Office"));
    SetHomePhone(PhoneKindNamed(Context(), "Home"));
    SetWorkPhone(PhoneKindNamed(Context(), "Office"));
    SetFax(PhoneKindNamed(Context(), "Office FAX"));
    SetEmail(EmailKindNamed(Context(), "Home"));
}

void pimTranslatorPeople::Archive(BMessage& archive) const {
    archive.AddInt32("norder", m_nameOrder);
    for (const auto& [key, kind] : kSettings)
        archive.AddInt32(key, static_cast<int32>(this->*kind));
}

void pimTranslatorPeople::Restore(const BMessage& archive) {
    RestoreIfPresent(archive, "norder", m_nameOrder);
    for (const auto& [key, kind] : kSettings)
        RestoreIfPresent(archive, key, this->*kind);
}

float pimTranslatorPeople::Supported(const char* path) {
    // A path that is not a folder yields no entries here and falls through to the test of the path
    // itself.
    BDirectory folder(path);
    for (BEntry child; folder.GetNextEntry(&child, true) == B_OK;) {
        if (IsPersonFile(child))
            return 1;
    }
    return HasFileType(BEntry(path, true).Path(), kPersonType) ? 1 : 0;
}

int32 pimTranslatorPeople::Import(const char* path, pimObjects& records) {
    // Held until the return, since the visitor fills contacts that are already in the list.
    const ContactData lock;
    ImportRun run(Formats());
    VisitedFolders visited;
    VisitPersonFiles(BEntry(path, true), visited, [&](const BNode& file) {
        auto* contact = new pimContact;
        records.Insert(contact);
        Read(file, *contact, run);
    });
    // Records that were in the list before the call are counted too.
    return records.Size();
}

void pimTranslatorPeople::Read(const BNode& file, pimContact& contact, ImportRun& run) const {
    // The name is split by the same order that Write joins it with, so a file reads back correctly
    // only under the order it was written with.
    contact.Name().SetName(ReadText(file, kNameAttribute), m_nameOrder);
    for (const auto& [name, field, setting] : kAttributes) {
        const uint32 kind = ExistingKind(Formats(), field, this->*setting);
        // With kind 0 the attribute is not even read, except for e-mail, which is taken over
        // without a kind.
        const LibString text = kind != 0 || field == kEmail ? ReadText(file, name) : LibString();
        if (text.IsEmpty())
            continue;
        if (field == kPhone) {
            const char mark = Formats().phoneKinds.ExtensionMark();
            // The number goes to the entry of its kind, so two telephone settings with the same
            // kind would meet in one entry and the later attribute would win. The panel's Validate
            // compares the three for that reason.
            contact.PhoneNumbers().FindByUid(kind, true)->SetNumber(text, mark);
        } else {
            SetMappedText(Formats(), contact, field, kind, text);
        }
    }
    // Asks for the address even when none of its attributes held a text.
    if (m_address != 0)
        contact.Addresses().FindByUid(ExistingKind(Formats(), kStreet, m_address), /*create=*/true);
    if (const LibString url = ReadText(file, kUrlAttribute); !url.IsEmpty())
        SetMappedText(Formats(), contact, kUrl, 0, url);
    JoinGroups(contact, ReadText(file, kGroupAttribute).View(), run);
}

status_t pimTranslatorPeople::Export(pimObjects& records, const char* path, ProgressWin* progress) {
    // An existing folder is no error. A failure here ends the export before any contact is
    // written.
    status_t result = create_directory(path, kFolderMode);
    if (result != B_OK)
        return result;
    PersonFileNames names(path);
    for (const pimObject* record : records) {
        AdvanceProgress(progress, *record);
        // The cast is unchecked, so the list may hold nothing but contacts.
        const auto& contact = static_cast<const pimContact&>(*record);
        const status_t status =
            Write(contact, names.Take(contact.Name().GetFullName(m_nameOrder).View()));
        // Keeps the first failure: once the result is an error, later statuses are dropped, but
        // the loop goes on to the remaining contacts.
        result = result == B_OK ? status : result;
    }
    return result;
}

status_t pimTranslatorPeople::Export(const pimContact* contact, const char* folder) const {
    const LibString name = contact->Name().GetFullName(m_nameOrder);
    return Write(*contact, PersonFileNames(folder).Take(name.View()));
}

status_t pimTranslatorPeople::Write(const pimContact& contact, const BPath& path) const {
    const ContactData lock;
    BFile file(path.Path(), B_WRITE_ONLY | B_CREATE_FILE | B_ERASE_FILE);
    status_t status = file.InitCheck();
    // After a failure, including that of opening the file, the remaining calls do nothing, so the
    // status returned is that of the first step that failed.
    const auto write = [&](const char* attribute, const char* text) {
        if (status == B_OK)
            status = file.WriteAttrString(attribute, text);
    };
    write(kNameAttribute, contact.Name().GetFullName(m_nameOrder));
    for (const auto& [name, field, kind] : kAttributes)
        write(name, MappedText(contact, field, ExistingKind(Formats(), field, this->*kind)));
    write(kUrlAttribute, MappedText(contact, kUrl, 0));
    write(kGroupAttribute, GroupNames(Formats(), contact));
    // Comes last, so that this call marks a file as a person file only after its other attributes
    // were written.
    write(kFileTypeAttribute, kPersonType);
    return status;
}
