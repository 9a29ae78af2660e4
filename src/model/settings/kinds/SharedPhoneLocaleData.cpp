/*
 * Stores the kinds of telephone number with the masks and extension mark for writing them, and
 * supplies the defaults for all of these.
 */
#include "model/settings/kinds/SharedPhoneLocaleData.h"

#include "model/settings/OptionalFields.h"

namespace {

using enum pimPhoneLocale::PhoneType;

// `SetDefault` creates the kinds in this order, so "Pager" is the seventh created.
constexpr struct {
    const char* name;
    pimPhoneLocale::PhoneType type;
} kBuiltInKinds[] = {
    {"Home", kVoice},       {"Home Office", kVoice},  {"Office", kVoice}, {"Portable", kVoice},
    {"Automobile", kVoice}, {"Ans. Service", kVoice}, {"Pager", kPager},  {"Home FAX", kFax},
    {"Office FAX", kFax},   {"BBS", kData},           {"Modem", kData},   {"ISDN", kData},
    {"Video", kData},       {"Telex", kData},
};

} // namespace

void SharedPhoneLocaleData::Archive(BMessage& archive) const {
    SharedData::Archive(archive);
    archive.AddString("ac_fmt", m_areaCodeMask.String());
    archive.AddString("fmt", m_numberMask.String());
    // The char is widened to an int32 field, so 'x' is stored as 120.
    archive.AddInt32("ext", m_extensionMark);
    m_kinds.Archive(archive);
}

void SharedPhoneLocaleData::Restore(const BMessage& archive) {
    // Each of these three fields that the archive lacks leaves its member as it was, so an object
    // built with the defaults keeps them.
    RestoreIfPresent(archive, "ac_fmt", m_areaCodeMask);
    RestoreIfPresent(archive, "fmt", m_numberMask);
    RestoreIfPresent(archive, "ext", m_extensionMark);
    m_kinds.Restore(archive);
}

void SharedPhoneLocaleData::SetDefault() {
    m_kinds.Clear();
    for (const auto& [name, type] : kBuiltInKinds)
        m_kinds.Create(name, type);
    m_areaCodeMask = kAreaCodeMask;
    m_numberMask = kNumberMask;
    m_extensionMark = kExtensionMark;
}
