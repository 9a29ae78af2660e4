#include "translators/vcard/pimTranslatorVcard.h"

#include "model/settings/OptionalFields.h"
#include "platform/storage/BPath.h"
#include "platform/storage/FileTypes.h"
#include "translators/FactoryKinds.h"
#include "translators/vcard/vCard.h"

#include <span>

namespace {

struct TypeRow {
    const char* name;
    const char* label;
    /// The built-in kind that a new data file converts the type to; null for none.
    const char* kind;
    bool isDefault = false;
    /// A line of several types goes to the kind of the one that says the most about it.
    int32 specificity = 0;
};

constexpr int32 kVoiceLevel = 0;
constexpr int32 kPlaceLevel = 1;
constexpr int32 kDeviceLevel = 2;
constexpr int32 kBothLevel = 3;

/// An address says where it is before how it is delivered.
constexpr int32 kDeliveryLevel = 1;
constexpr int32 kWhereLevel = 2;

constexpr TypeRow kAddressTypes[] = {
    {"dom", "Domestic", nullptr},
    {"intl", "International", nullptr},
    {"postal", "Postal", "Postal", false, kDeliveryLevel},
    {"parcel", "Parcel", "Parcel", false, kDeliveryLevel},
    {"home", "Home", "Home", false, kWhereLevel},
    {"work", "Work", "Office", true, kWhereLevel},
};

constexpr TypeRow kPhoneTypes[] = {
    {"work", "Work", "Office", true, kPlaceLevel},
    {"home", "Home", "Home", false, kPlaceLevel},
    {"voice", "Voice", "Home", false, kVoiceLevel},
    {"fax", "Fax", "Office FAX", false, kDeviceLevel},
    {"msg", "Message Svc.", "Ans. Service", false, kDeviceLevel},
    {"cell", "Cellular", "Portable", false, kDeviceLevel},
    {"pager", "Pager", "Pager", false, kDeviceLevel},
    {"bbs", "BBS", "BBS", false, kDeviceLevel},
    {"modem", "Modem", "Modem", false, kDeviceLevel},
    {"car", "Car Phone", "Automobile", false, kDeviceLevel},
    {"isdn", "ISDN", "ISDN", false, kDeviceLevel},
    {"video", "Video", "Video", false, kDeviceLevel},
    {"home;fax", "Home Fax", "Home FAX", false, kBothLevel},
    {"work;fax", "Work Fax", "Office FAX", false, kBothLevel},
};

constexpr TypeRow kEmailTypes[] = {
    {"internet", "Internet", "Home", true, kVoiceLevel},
    {"home", "Home", "Home", false, kPlaceLevel},
    {"work", "Work", "Office", false, kPlaceLevel},
};

void Fill(vCardMapList& map, std::span<const TypeRow> types) {
    for (const TypeRow& type : types)
        map.Add(type.name, type.label, 0, type.isDefault, type.specificity);
}

/// The rows were made from the table, in its order.
void SetKinds(vCardMapList& map, std::span<const TypeRow> types, const FormatContext* context,
              uint32 (*kindNamed)(const FormatContext*, const char*)) {
    auto type = types.begin();
    for (vCardMap* row : map) {
        row->uid = kindNamed(context, type->kind);
        row->isDefault = type->isDefault;
        ++type;
    }
}

} // namespace

pimTranslatorVcard::pimTranslatorVcard() : pimTranslator(kVcardFormat) {
    Fill(m_addressMap, kAddressTypes);
    Fill(m_phoneMap, kPhoneTypes);
    Fill(m_emailMap, kEmailTypes);
}

void pimTranslatorVcard::SetDefault() {
    SetKinds(m_addressMap, kAddressTypes, Context(), AddressKindNamed);
    SetKinds(m_phoneMap, kPhoneTypes, Context(), PhoneKindNamed);
    SetKinds(m_emailMap, kEmailTypes, Context(), EmailKindNamed);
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
