#pragma once

#include "translators/pimTranslator.h"
#include "translators/vcard/vCardMapList.h"

#include <cstdio>

class pimAddress;
class pimContact;
class pimEmail;
class pimPhoneNumber;
class vCard;
class vMeta;

/// Contacts as vCard 2.1, and read from the later versions too. Numbers, e-mail addresses and
/// addresses are read for the types that the three maps give a kind; a new data file gives every
/// type the built-in kind of its name. On export each goes out under the type of its kind.
class pimTranslatorVcard : public pimTranslator {
public:
    pimTranslatorVcard();

    vCardMapList& AddressMap() { return m_addressMap; }
    vCardMapList& PhoneMap() { return m_phoneMap; }
    vCardMapList& EmailMap() { return m_emailMap; }

    /// Of the note that a card's NOTE becomes.
    const LibString& NoteSubject() const { return m_noteSubject; }
    void SetNoteSubject(const char* subject) { m_noteSubject = subject; }
    const LibString& NoteType() const { return m_noteType; }
    void SetNoteType(const char* type) { m_noteType = type; }

    void Archive(BMessage& archive) const override;
    void Restore(const BMessage& archive) override;
    void SetDefault() override;
    void PrintToStream() const override;

    float Supported(const char* path) override;

    using pimTranslator::Import;
    int32 Import(const char* path, pimObjects& records) override;
    /// Null when the kind is 0.
    pimAddress* AddContactAddress(pimContact* contact, uint32 kindUid, const vMeta* property) const;

    [[nodiscard]] status_t Export(pimObjects& records, const char* path,
                                  ProgressWin* progress) override;
    void Export(const pimContact* contact, FILE* file) const;

private:
    /// Appends the card's contact, and one for each card that it holds, an agent's. Returns the
    /// number of cards held too deep to be read.
    int32 ReadCardAndAgents(const vCard& card, pimObjects& records, int depth) const;
    void ReadCard(const vCard& card, pimContact& contact) const;
    // Each gives what it added; null when the card's type is not converted.
    pimPhoneNumber* ReadPhone(const vMeta& property, pimContact& contact) const;
    pimEmail* ReadEmail(const vMeta& property, pimContact& contact) const;
    const pimAddress* ReadAddress(const vMeta& property, pimContact& contact) const;
    void ReadNote(const LibString& text, pimContact& contact) const;
    /// "Title: Chair", for what the card has no other place to show.
    void ReadLabelledNote(const char* label, const LibString& text, pimContact& contact) const;
    /// A birthday without its year cannot be a date, so it becomes a note that says it.
    void ReadBirthday(const vMeta& property, pimContact& contact) const;
    /// Of the first organization and title that hold text.
    void ReadOrganization(const vMeta* organization, const vMeta* title, pimContact& contact) const;
    /// The address of the kind that the work type converts to, else of the default type's kind.
    const pimAddress* OfficeAddress(const pimContact& contact) const;
    uint32 OfficeKind() const;

    LibString m_noteSubject{"From vCard"};
    LibString m_noteType{"Note"};
    vCardMapList m_addressMap;
    vCardMapList m_phoneMap;
    vCardMapList m_emailMap;
};
