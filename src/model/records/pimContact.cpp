#include "model/records/pimContact.h"

#include "codes/Codes.h"
#include "model/records/NestedArchive.h"

#include <cstdio>

namespace {

constexpr char kKeyWordsKey[] = "key_words";

template <typename List, typename... Options>
void PrintSection(const char* heading, const List& list, Options... options) {
    std::fprintf(stderr, "%s\n", heading);
    list.PrintToStream(options...);
}

} // namespace

pimContact::pimContact() : pimAttachable(KIND_CONTACT) {}

pimContact::pimContact(const pimContact& other) : pimContact() {
    *this = other;
}

pimContact::pimContact(const BMessage& archive) : pimContact() {
    pimContact::Restore(archive);
}

pimContact::~pimContact() = default;

pimContact& pimContact::operator=(const pimContact& other) = default;

void pimContact::MakeEmpty() {
    pimAttachable::MakeEmpty();
    m_name.MakeEmpty();
    m_addresses.Clear();
    m_phoneNumbers.Clear();
    m_emails.Clear();
    m_keyWords.Clear();
    m_groups.Clear();
    m_notes.Clear();
    m_urls.Clear();
    m_attachments.Clear();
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

    NestedScratch keyWords;
    archive.FindMessage(kKeyWordsKey, index, &keyWords.Message());
    m_keyWords.Clear();
    m_keyWords.Append(keyWords.Message(), kKeyWordsKey);

    RestoreNested(archive, "group", index, m_groups);
    RestoreNested(archive, "notes", index, m_notes);
    RestoreNested(archive, "web_url", index, m_urls);
    RestoreNested(archive, "attachment", index, m_attachments);
    RestoreNested(archive, "property", index, m_properties);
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

    NestedScratch keyWords;
    m_keyWords.GetFrom(keyWords.Message(), kKeyWordsKey);
    archive.AddMessage(kKeyWordsKey, &keyWords.Message());

    ArchiveNested(archive, "group", m_groups);
    ArchiveNested(archive, "notes", m_notes);
    ArchiveNested(archive, "web_url", m_urls);
    ArchiveNested(archive, "attachment", m_attachments);
    ArchiveNested(archive, "property", m_properties);
}

void pimContact::PrintToStream(bool verbose) const {
    pimAttachable::PrintToStream(verbose);
    m_name.PrintToStream();
    if (verbose) {
        PrintSection("addresses:", m_addresses, verbose);
        PrintSection("emails:", m_emails, verbose);
        PrintSection("phone:", m_phoneNumbers, verbose);
        PrintSection("key words:", m_keyWords);
        PrintSection("grps:", m_groups);
        PrintSection("notes:", m_notes, verbose);
        PrintSection("urls:", m_urls, verbose);
        PrintSection("attachments:", m_attachments, verbose);
    }
    std::fprintf(stderr, "\n");
}
