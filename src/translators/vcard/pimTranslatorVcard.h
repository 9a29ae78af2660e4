#pragma once

#include "translators/pimTranslator.h"
#include "translators/vcard/vCardMapList.h"

#include <cstdio>

class pimContact;
class vCard;
class vMeta;

/// Contacts as vCard 2.1. Numbers, e-mail addresses and addresses pass, either way, only for the
/// types that the three maps give a kind; at first none has one.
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
    void PrintToStream() const override;

    float Supported(const char* path) override;

    using pimTranslator::Import;
    int32 Import(const char* path, pimObjects& records) override;
    static void AddContactAddress(pimContact* contact, uint32 kindUid, const vMeta* property);

    [[nodiscard]] status_t Export(pimObjects& records, const char* path,
                                  ProgressWin* progress) override;
    void Export(const pimContact* contact, FILE* file) const;

private:
    void ReadCard(const vCard& card, pimContact& contact) const;
    void ReadPhone(const vMeta& property, pimContact& contact) const;
    void ReadEmail(const vMeta& property, pimContact& contact) const;
    void ReadAddress(const vMeta& property, pimContact& contact) const;

    LibString m_noteSubject{"From vCard"};
    LibString m_noteType{"Note"};
    vCardMapList m_addressMap;
    vCardMapList m_phoneMap;
    vCardMapList m_emailMap;
};
