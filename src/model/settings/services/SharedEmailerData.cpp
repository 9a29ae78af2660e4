/*
 * Keeps the mail program's signature under the single key "mime", while the default comes from a
 * constant of the platform layer.
 */
#include "model/settings/services/SharedEmailerData.h"

#include "model/settings/OptionalFields.h"
#include "platform/device/OutsidePrograms.h"

void SharedEmailerData::Archive(BMessage& archive) const {
    SharedData::Archive(archive);
    archive.AddString("mime", m_signature.String());
}

void SharedEmailerData::Restore(const BMessage& archive) {
    RestoreIfPresent(archive, "mime", m_signature);
}

void SharedEmailerData::SetDefault() {
    m_signature = kMailerSignature;
}
