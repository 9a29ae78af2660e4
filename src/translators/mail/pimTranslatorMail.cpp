#include "translators/mail/pimTranslatorMail.h"

#include "foundation/files/LibFile.h"
#include "foundation/text/Ascii.h"
#include "model/records/pimContact.h"
#include "model/records/pimObjects.h"
#include "model/settings/OptionalFields.h"
#include "model/store/ContactData.h"
#include "platform/storage/BEntry.h"
#include "platform/storage/FileContents.h"
#include "platform/storage/FileTypes.h"
#include "platform/storage/FindDirectory.h"
#include "platform/support/Encoding.h"
#include "platform/support/FileDescriptor.h"
#include "services/mail/qMail.h"
#include "translators/ImportText.h"
#include "translators/MappedField.h"
#include "translators/pimTranslatorManager.h"

#include <cstdio>
#include <cstdlib>

namespace {

constexpr float kScoreToExceed = 0.9f;

struct Sender {
    LibString name;
    LibString address;
};

Sender SplitSender(std::string_view text) {
    const size_t open = text.find('<');
    if (open == text.npos)
        return {{}, text};
    LibString name = text.substr(0, open);
    name.ReplaceAll('"', ' ');
    const std::string_view rest = text.substr(open + 1);
    return {ascii::Trim(name.View()), rest.substr(0, rest.find('>'))};
}

void ImportCardText(std::string_view text, pimObjects& cards) {
    pimTranslator* translator = pimTranslatorManager::Live().FindByName(kVcardFormat.key);
    if (!translator) {
        std::fputs("no vCard translator available\n", stderr);
        return;
    }
    // The file name that the mail suggests is the sender's choice, and could be that of any file.
    BPath folder;
    find_directory(B_COMMON_TEMP_DIRECTORY, &folder, true);
    std::string path = BPath(folder.Path(), "vcard-XXXXXX").Path();
    const FileDescriptor file(mkstemp(path.data()));
    const bool isWritten = file.IsOpen() && WriteFully(file.Get(), text) == B_OK;
    if (isWritten)
        LibSetMimeType(path.c_str(), kVcardType);

    if (isWritten && translator->Supported(path.c_str()) > kScoreToExceed)
        translator->Import(path.c_str(), cards);
    else
        std::fputs("E-mail can not process attached vCard\n", stderr);
    if (file.IsOpen())
        BEntry(path.c_str()).Remove();
}

bool IsCard(const BMessage& part) {
    const LibString type = part.FindString("Content-Type");
    return type.Contain(kVcardType, true) || type.Contain("text/vcard", true);
}

/// The text of the part as it was before it was encoded for the mail.
std::string DecodedContent(const BMessage& part) {
    const LibString text = part.FindString("content");
    const std::string_view content = text.View();
    const LibString declared = part.FindString("Content-Transfer-Encoding");
    const std::string encoding = AsciiLower(ascii::Trim(declared.View()));
    if (encoding == "base64")
        return DecodeBase64(content);
    if (encoding == "quoted-printable")
        return DecodeQuotedPrintable(content, true);
    return std::string(content);
}

/// Leaves `contact` alone, and is false, unless the first vCard among the parts holds one.
bool ReadAttachedCard(const BMessage& parts, pimContact& contact) {
    BMessage part;
    for (int32 index = 0; parts.FindMessage("attachment", index, &part) == B_OK; ++index) {
        if (!IsCard(part))
            continue;
        pimObjects cards;
        ImportCardText(DecodedContent(part), cards);
        const pimObject* first = cards.First();
        if (first)
            contact = static_cast<const pimContact&>(*first);
        return first != nullptr;
    }
    return false;
}

/// Whether the mail's display name names the card, in either order and with or without a middle
/// name: "Lee, Ann" and "Ann M. Lee" are both Ann Lee.
bool NamesCard(const LibString& display, const pimName& card) {
    if (card.GetFullName() == display)
        return true;
    const pimName sender(display, display.Contain(',') ? pimName::kLastFirstMiddle
                                                       : pimName::kFirstMiddleLast);
    return !sender.First().IsBlank() && !sender.Last().IsBlank() &&
           ascii::EqualIgnoringCase(sender.First().View(), card.First().View()) &&
           ascii::EqualIgnoringCase(sender.Last().View(), card.Last().View());
}

} // namespace

void pimTranslatorMail::Archive(BMessage& archive) const {
    archive.AddInt32("email_uid", static_cast<int32>(m_email));
    archive.AddBool("attach_email", m_attachEmail);
    archive.AddBool("process_vcard", m_processVcard);
}

void pimTranslatorMail::Restore(const BMessage& archive) {
    RestoreIfPresent(archive, "email_uid", m_email);
    RestoreIfPresent(archive, "attach_email", m_attachEmail);
    RestoreIfPresent(archive, "process_vcard", m_processVcard);
}

float pimTranslatorMail::Supported(const char* path) {
    return HasFileType(path, kMailType) ? 1 : 0;
}

int32 pimTranslatorMail::Import(const char* path, pimObjects& records) {
    const ContactData lock;
    qMail mail;
    BMessage parts;
    mail.Read(path, parts);

    auto* contact = new pimContact;
    records.Insert(contact);
    const bool isCard = m_processVcard && ReadAttachedCard(parts, *contact);

    const Sender sender = SplitSender(ToUtf8(mail.From().View()));
    if (contact->Name().GetFullName().IsEmpty())
        contact->Name().SetName(sender.name);
    // A card may be of anyone, and the sender's address belongs to it only when it is the
    // sender's own.
    const bool isSender = !isCard || NamesCard(sender.name, contact->Name());
    const uint32 kind = ExistingKind(MappedField::kEmail, m_email);
    if (pimEmail* known = contact->Emails().FindByAccount(kind))
        known->SetDefault(true);
    else if (isSender)
        contact->Emails().Add(kind, sender.address, true);

    if (m_attachEmail) {
        auto* attachment = new pimAttachment(KIND_FILE);
        attachment->SetName(path);
        attachment->SetDescription(ToUtf8(mail.Subject().View()).c_str());
        contact->Attachments().Insert(attachment);
    }
    return records.Size();
}
