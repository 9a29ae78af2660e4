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
#include "services/mail/Mailbox.h"
#include "services/mail/qMail.h"
#include "translators/ImportText.h"
#include "translators/MappedField.h"
#include "translators/pimTranslatorManager.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <vector>

namespace {

constexpr float kScoreToExceed = 0.9f;
constexpr size_t kMailboxMarkSize = 5;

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

/// Appends each card of the text, and returns how many it held that could not be read. What went
/// amiss is added to the problems.
int32 ImportCardText(const FormatContext& context, std::string_view text, pimObjects& cards,
                     std::vector<LibString>& problems) {
    pimTranslator* translator = pimTranslatorManager::Of(context).FindByName(kVcardFormat.key);
    if (!translator) {
        problems.emplace_back("no vCard translator available");
        return 0;
    }
    // The file name that the mail suggests is the sender's choice, and could be that of any file.
    BPath folder;
    find_directory(B_COMMON_TEMP_DIRECTORY, &folder, true);
    std::string path = BPath(folder.Path(), "vcard-XXXXXX").Path();
    const FileDescriptor file(mkstemp(path.data()));
    const bool isWritten = file.IsOpen() && WriteFully(file.Get(), text) == B_OK;
    if (isWritten)
        LibSetMimeType(path.c_str(), kVcardType);

    int32 skipped = 0;
    if (isWritten && translator->Supported(path.c_str()) > kScoreToExceed) {
        translator->Import(path.c_str(), cards);
        skipped = translator->Skipped();
        std::ranges::copy(translator->Problems(), std::back_inserter(problems));
    } else {
        problems.emplace_back("E-mail can not process attached vCard");
    }
    if (file.IsOpen())
        BEntry(path.c_str()).Remove();
    return skipped;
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

bool HasCard(const BMessage& parts) {
    BMessage part;
    for (int32 index = 0; parts.FindMessage("attachment", index, &part) == B_OK; ++index) {
        if (IsCard(part))
            return true;
    }
    return false;
}

/// Appends a contact for every card of every vCard among the parts, and returns how many cards
/// could not be read.
int32 ReadAttachedCards(const FormatContext& context, const BMessage& parts, pimObjects& cards,
                        std::vector<LibString>& problems) {
    int32 skipped = 0;
    BMessage part;
    for (int32 index = 0; parts.FindMessage("attachment", index, &part) == B_OK; ++index) {
        if (IsCard(part))
            skipped += ImportCardText(context, DecodedContent(part), cards, problems);
    }
    return skipped;
}

bool IsSameWord(const LibString& word, const LibString& other) {
    return !word.IsBlank() && ascii::EqualIgnoringCase(word.View(), other.View());
}

/// Whether the mail's display name names the card, in either order, with or without a middle
/// name, or by one of its names alone: "Lee, Ann", "Ann M. Lee", "Lee Ann" and "Ann" are all
/// Ann Lee.
bool NamesCard(const LibString& display, const pimName& card) {
    if (display.IsBlank())
        return false;
    if (card.GetFullName() == display)
        return true;
    const pimName sender(display, display.Contain(',') ? pimName::kLastFirstMiddle
                                                       : pimName::kFirstMiddleLast);
    const LibString word = ascii::Trim(sender.Last().View());
    if (sender.First().IsBlank())
        return IsSameWord(word, card.First()) || IsSameWord(word, card.Last());
    return (IsSameWord(sender.First(), card.First()) && IsSameWord(word, card.Last())) ||
           (IsSameWord(sender.First(), card.Last()) && IsSameWord(word, card.First()));
}

pimEmail* FindAddress(pimContact& contact, const LibString& address) {
    for (pimEmail* email : contact.Emails()) {
        if (!address.IsBlank() && email->Address().Compare(address, true) == 0)
            return email;
    }
    return nullptr;
}

/// The card that is the sender's own: the one that names the sender or holds the sender's
/// address. A lone card is the sender's also when the mail or the card gives no name to tell.
pimContact* SendersCard(pimObjects& cards, const Sender& sender) {
    for (pimObject* record : cards) {
        auto& card = static_cast<pimContact&>(*record);
        if (NamesCard(sender.name, card.Name()) || FindAddress(card, sender.address))
            return &card;
    }
    auto* lone = static_cast<pimContact*>(cards.First());
    const bool isNameless =
        sender.name.IsBlank() || sender.name.Contain('@') || lone->Name().GetFullName().IsBlank();
    return cards.Size() == 1 && isNameless ? lone : nullptr;
}

/// Files the sender's address under the kind unless the card has an address of that kind, or
/// this address under another, which is then made the default.
void AddSenderAddress(pimContact& card, uint32 kind, const LibString& address) {
    if (card.Emails().FindByAccount(kind))
        return;
    if (pimEmail* same = FindAddress(card, address))
        same->SetDefault(true);
    else
        card.Emails().Add(kind, address, true);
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
    ClearProblems();
    const ContactData lock;
    int32 skipped = 0;
    std::string start;
    // A mailbox holds many mails, each with a header of its own.
    if (LoadFile(path, &start, kMailboxMarkSize) == B_OK && IsMailbox(start)) {
        std::string text;
        if (LoadFile(path, &text) == B_OK) {
            for (const std::string& message : MailboxMessages(text)) {
                qMail mail;
                BMessage parts;
                mail.ReadMessage(message, parts);
                // A line "From " that its writer did not quote may have cut a mail in two.
                if (mail.From().IsEmpty() && !HasCard(parts))
                    ++skipped;
                else
                    skipped += ImportMail(mail, parts, path, records);
            }
        }
    } else {
        qMail mail;
        BMessage parts;
        mail.Read(path, parts);
        skipped = ImportMail(mail, parts, path, records);
    }
    SetSkipped(skipped);
    return records.Size();
}

int32 pimTranslatorMail::ImportMail(const qMail& mail, const BMessage& parts, const char* path,
                                    pimObjects& records) {
    pimObjects cards;
    std::vector<LibString> problems;
    const int32 skipped = m_processVcard ? ReadAttachedCards(Formats(), parts, cards, problems) : 0;
    for (const LibString& problem : problems)
        AddProblem(problem);
    if (cards.IsEmpty())
        cards.Insert(new pimContact);

    const Sender sender = SplitSender(ToUtf8(mail.From().View()));
    const uint32 kind = ExistingKind(Formats(), MappedField::kEmail, m_email);
    // A card may be of anyone, and the sender's name and address belong to it only when it is
    // the sender's own.
    if (pimContact* own = SendersCard(cards, sender)) {
        if (own->Name().GetFullName().IsEmpty())
            own->Name().SetName(sender.name);
        AddSenderAddress(*own, kind, sender.address);
    }
    cards.First();
    while (pimObject* record = cards.UnLinkNext()) {
        auto* contact = static_cast<pimContact*>(record);
        if (pimEmail* known = contact->Emails().FindByAccount(kind))
            known->SetDefault(true);
        if (m_attachEmail) {
            auto* attachment = new pimAttachment(KIND_FILE);
            attachment->SetName(path);
            attachment->SetDescription(ToUtf8(mail.Subject().View()).c_str());
            contact->Attachments().Insert(attachment);
        }
        records.Insert(contact);
    }
    return skipped;
}
