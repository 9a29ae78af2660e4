#pragma once

#include "foundation/BlockPool.h"
#include "foundation/text/LibStringList.h"
#include "model/records/Rare.h"
#include "model/records/pimAddressList.h"
#include "model/records/pimAttachable.h"
#include "model/records/pimAttachmentList.h"
#include "model/records/pimEmailList.h"
#include "model/records/pimName.h"
#include "model/records/pimNoteList.h"
#include "model/records/pimPhoneNumberList.h"
#include "model/records/pimPropertyList.h"
#include "model/records/pimUids.h"
#include "model/records/pimUrlList.h"

/// One entry of the address book. Those of the master list are used under the store lock only.
class pimContact : public pimAttachable {
public:
    // A large file makes one or more of these for each contact, so they are cut side by side
    // from a pool of their own.
    static void* operator new(size_t size) { return BlockPoolOf<pimContact>::Allocate(size); }
    static void operator delete(void* block, size_t size) {
        BlockPoolOf<pimContact>::Release(block, size);
    }

    pimContact();
    /// The copy is created now, but was last modified when the other was.
    pimContact(const pimContact& other);
    explicit pimContact(const BMessage& archive);
    ~pimContact() override;
    pimContact& operator=(const pimContact& other);
    uint32 Kind() const override;

    pimName& Name() { return m_name; }
    const pimName& Name() const { return m_name; }
    pimAddressList& Addresses() { return m_addresses; }
    const pimAddressList& Addresses() const { return m_addresses; }
    pimPhoneNumberList& PhoneNumbers() { return m_phoneNumbers; }
    const pimPhoneNumberList& PhoneNumbers() const { return m_phoneNumbers; }
    pimEmailList& Emails() { return m_emails; }
    const pimEmailList& Emails() const { return m_emails; }
    LibStringList& KeyWords() { return MadeExtras().keyWords; }
    const LibStringList& KeyWords() const { return ExtrasOrNone().keyWords; }
    /// The uids of the groups that the contact belongs to.
    pimUids& Groups() { return MadeExtras().groups; }
    const pimUids& Groups() const { return ExtrasOrNone().groups; }
    pimNoteList& Notes() { return m_notes; }
    const pimNoteList& Notes() const { return m_notes; }
    pimUrlList& Urls() { return MadeExtras().urls; }
    const pimUrlList& Urls() const { return ExtrasOrNone().urls; }
    pimAttachmentList& Attachments() { return MadeExtras().attachments; }
    const pimAttachmentList& Attachments() const { return ExtrasOrNone().attachments; }
    pimPropertyList& Properties() { return MadeExtras().properties; }
    const pimPropertyList& Properties() const { return ExtrasOrNone().properties; }

    float TimeZone() const { return m_timeZone; }
    void SetTimeZone(float offset) { m_timeZone = offset; }
    bool Marked() const { return m_marked; }
    void SetMarked(bool marked) { m_marked = marked; }
    bool DeskBar() const { return m_deskBar; }
    void SetDeskBar(bool deskBar) { m_deskBar = deskBar; }

    /// Keeps the time zone, the two flags and the properties.
    void MakeEmpty() override;
    void Restore(const BMessage& archive, int32 index = 0) override;
    void Archive(BMessage& archive) const override;
    void PrintToStream(bool verbose = false) const override;

    bool operator>(const pimContact& other) const { return m_name > other.m_name; }

private:
    /// The lists that most contacts leave empty, kept apart so that those pay only a pointer. They
    /// are made when a caller that may change them asks for them.
    struct Extras {
        LibStringList keyWords;
        pimUids groups;
        pimUrlList urls;
        pimAttachmentList attachments;
        pimPropertyList properties;

        /// Whether it differs from lists that were never made.
        bool IsUsed() const;
    };

    Extras& MadeExtras() { return m_extras.Made(); }
    const Extras& ExtrasOrNone() const { return m_extras.OrNone(); }

    // The two flags fill room that the name leaves at its end.
    [[no_unique_address]] pimName m_name;
    bool m_marked = false;
    bool m_deskBar = false;
    float m_timeZone = 0;
    pimAddressList m_addresses;
    pimPhoneNumberList m_phoneNumbers;
    pimEmailList m_emails;
    pimNoteList m_notes;
    Rare<Extras> m_extras;
};
