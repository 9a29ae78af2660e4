#include "translators/vcard/pimTranslatorVcard.h"

#include "model/settings/OptionalFields.h"
#include "platform/storage/BPath.h"
#include "platform/storage/FileTypes.h"
#include "translators/vcard/vCard.h"

#include <span>

namespace {

struct TypeRow {
    const char* name;
    const char* label;
    bool isDefault = false;
};

constexpr TypeRow kAddressTypes[] = {
    {"dom", "Domestic"},  {"intl", "International"}, {"postal", "Postal"},
    {"parcel", "Parcel"}, {"home", "Home"},          {"work", "Work", true},
};

constexpr TypeRow kPhoneTypes[] = {
    {"work", "Work", true},  {"home", "Home"},     {"voice", "Voice"}, {"fax", "Fax"},
    {"msg", "Message Svc."}, {"cell", "Cellular"}, {"pager", "Pager"}, {"bbs", "BBS"},
    {"modem", "Modem"},      {"car", "Car Phone"}, {"isdn", "ISDN"},   {"video", "Video"},
};

constexpr TypeRow kEmailTypes[] = {{"internet", "Internet", true}};

void Fill(vCardMapList& map, std::span<const TypeRow> types) {
    for (const auto& [name, label, isDefault] : types)
        map.Add(name, label, 0, isDefault);
}

} // namespace

pimTranslatorVcard::pimTranslatorVcard() : pimTranslator(kVcardFormat) {
    Fill(m_addressMap, kAddressTypes);
    Fill(m_phoneMap, kPhoneTypes);
    Fill(m_emailMap, kEmailTypes);
}

void pimTranslatorVcard::Archive(BMessage& archive) const {
    archive.AddString("note_subject", m_noteSubject.String());
    archive.AddString("note_type", m_noteType.String());
    m_addressMap.Archive("adr", archive);
    m_phoneMap.Archive("phone", archive);
    m_emailMap.Archive("email", archive);
}

void pimTranslatorVcard::Restore(const BMessage& archive) {
    RestoreIfPresent(archive, "note_subject", m_noteSubject);
    RestoreIfPresent(archive, "note_type", m_noteType);
    m_addressMap.Restore("adr", archive);
    m_phoneMap.Restore("phone", archive);
    m_emailMap.Restore("email", archive);
}

void pimTranslatorVcard::PrintToStream() const {
    pimTranslator::PrintToStream();
    std::fprintf(stderr, "subj (%s), type (%s)\n", m_noteSubject.String(), m_noteType.String());
    m_addressMap.PrintToStream();
    m_phoneMap.PrintToStream();
    m_emailMap.PrintToStream();
}

float pimTranslatorVcard::Supported(const char* path) {
    if (HasFileType(path, kVcardType))
        return 1;
    return HasFileType(path, "text/plain") && vCard::IsValid(BPath(path)) ? 1 : 0;
}
