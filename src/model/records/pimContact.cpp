/*
 * Copies, empties, archives and restores a whole contact. Simple fields go straight into the
 * message, while each list goes into a nested message under its own key, so `Restore` and
 * `Archive` must agree on every key. Rarely used lists sit in `m_extras`: code that only reads
 * goes through `ExtrasOrNone`, which creates nothing, and `Restore` keeps the extras only if they
 * carry something.
 */
#include "model/records/pimContact.h"

#include "codes/Codes.h"
#include "model/records/NestedArchive.h"

#include <cstdio>

namespace {

// Used at two levels: for the nested message in the contact's archive, and for the strings inside
// that message.
constexpr char kKeyWordsKey[] = "key_words";

// The options are passed on as given because key words and groups print without the verbose flag.
template <typename List, typename... Options>
void PrintSection(const char* heading, const List& list, Options... options) {
    std::fprintf(stderr, "%s\n", heading);
    list.PrintToStream(options...);
}

} // namespace

pimContact::pimContact() = default;

uint32 pimContact::Kind() const {
    return KIND_CONTACT;
}

// Default construction comes first to set the time of creation, which the assignment then leaves
// alone.
pimContact::pimContact(const pimContact& other) : pimContact() {
    *this = other;
}

pimContact::pimContact(const BMessage& archive) : pimAttachable(ToBeRestored()) {
    pimContact::Restore(archive);
}

pimContact::~pimContact() = default;

pimContact& pimContact::operator=(const pimContact& other) = default;

// An empty list still counts as used when its uid counter has moved. If `urls` has no items but a
// `LastUid()` of 7, dropping the extras would lose the 7.
bool pimContact::Extras::IsUsed() const {
    return !keyWords.IsEmpty() || !groups.IsEmpty() || !urls.IsEmpty() || urls.LastUid() != 0 ||
           !attachments.IsEmpty() || attachments.LastUid() != 0 || !properties.IsEmpty() ||
           properties.NextUid() != 0 || properties.NextParentUid() != 0;
}

void pimContact::MakeEmpty() {
    pimAttachable::MakeEmpty();
    m_name.MakeEmpty();
    m_addresses.Clear();
    m_phoneNumbers.Clear();
    m_emails.Clear();
    m_notes.Clear();
    // Tested first, and not reached through `Urls()` and its like, since those would create the
    // extras just to empty them.
    if (m_extras) {
        m_extras->keyWords.Clear();
        m_extras->groups.Clear();
        m_extras->urls.Clear();
        m_extras->attachments.Clear();
    }
}

void pimContact::Restore(const BMessage& archive, int32 index) {
    pimAttachable::Restore(archive, index);
    m_timeZone = archive.FindFloat("gmt", index);
    m_marked = archive.FindBool("marked", index);
    m_deskBar = archive.FindBool("deskbar", index);
    m_name.Restore(archive, index);
    RestoreNested(archive, "address", index, m_addresses);
    RestoreNested(archive, "phone_number", index, m_phoneNumbers);
    RestoreNested(archive, "email_addr", index, m_emails);

    // Filled apart from the contact and then swapped in whole, so no earlier extras survive, not
    // even the properties that `MakeEmpty` keeps.
    Extras extras;
    if (!IsArchivedAs(archive, kKeyWordsKey, index, EmptyArchive())) {
        NestedScratch keyWords(archive, kKeyWordsKey, index);
        extras.keyWords.Append(keyWords.Message(), kKeyWordsKey);
    }
    RestoreNestedIntoFresh(archive, "group", index, extras.groups);
    RestoreNested(archive, "notes", index, m_notes);
    RestoreNestedIntoFresh(archive, "web_url", index, extras.urls);
    RestoreNestedIntoFresh(archive, "attachment", index, extras.attachments);
    RestoreNestedIntoFresh(archive, "property", index, extras.properties);
    if (extras.IsUsed())
        m_extras.Set(std::move(extras));
    else
        m_extras.Reset();
}

void pimContact::Archive(BMessage& archive) const {
    pimAttachable::Archive(archive);
    archive.AddFloat("gmt", m_timeZone);
    archive.AddBool("marked", m_marked);
    archive.AddBool("deskbar", m_deskBar);
    m_name.Archive(archive);
    ArchiveNested(archive, "address", m_addresses);
    ArchiveNested(archive, "phone_number", m_phoneNumbers);
    ArchiveNested(archive, "email_addr", m_emails);

    const Extras& extras = ExtrasOrNone();
    NestedScratch keyWords;
    extras.keyWords.GetFrom(keyWords.Message(), kKeyWordsKey);
    // Added even when there are no key words: values are found by index, so a contact that left
    // its entry out would shift those of later contacts in the same message.
    archive.AddMessage(kKeyWordsKey, &keyWords.Message());

    ArchiveNested(archive, "group", extras.groups);
    ArchiveNested(archive, "notes", m_notes);
    ArchiveNested(archive, "web_url", extras.urls);
    ArchiveNested(archive, "attachment", extras.attachments);
    ArchiveNested(archive, "property", extras.properties);
}

void pimContact::PrintToStream(bool verbose) const {
    pimAttachable::PrintToStream(verbose);
    m_name.PrintToStream();
    if (verbose) {
        PrintSection("addresses:", m_addresses, verbose);
        PrintSection("emails:", m_emails, verbose);
        PrintSection("phone:", m_phoneNumbers, verbose);
        const Extras& extras = ExtrasOrNone();
        PrintSection("key words:", extras.keyWords);
        PrintSection("grps:", extras.groups);
        PrintSection("notes:", m_notes, verbose);
        PrintSection("urls:", extras.urls, verbose);
        PrintSection("attachments:", extras.attachments, verbose);
    }
    std::fprintf(stderr, "\n");
}
