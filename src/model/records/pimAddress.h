#pragma once

#include "foundation/BlockPool.h"
#include "foundation/text/LibString.h"
#include "model/records/RareTexts.h"
#include "model/records/pimObject.h"

/// A postal address. In a contact its uid is the uid of its kind, a `pimAddressLocation`.
class pimAddress : public pimObject {
public:
    // A large file makes one or more of these for each contact, so they are cut side by side
    // from a pool of their own.
    static void* operator new(size_t size) { return BlockPoolOf<pimAddress>::Allocate(size); }
    static void operator delete(void* block, size_t size) {
        BlockPoolOf<pimAddress>::Release(block, size);
    }

    static constexpr uint32 kKind = 'padr';
    uint32 Kind() const override { return kKind; }

    pimAddress() = default;
    explicit pimAddress(uint32 kindUid) : pimObject(kindUid) {}

    const LibString& Company() const { return m_company; }
    void SetCompany(const char* text) { m_company = text; }
    const LibString& Title() const { return m_title; }
    void SetTitle(const char* text) { m_title = text; }
    const LibString& Department() const { return m_rare.Get(&RareLines::department); }
    void SetDepartment(const char* text) { m_rare.Set(&RareLines::department, text); }
    const LibString& Street1() const { return m_street1; }
    void SetStreet1(const char* text) { m_street1 = text; }
    const LibString& Street2() const { return m_rare.Get(&RareLines::street2); }
    void SetStreet2(const char* text) { m_rare.Set(&RareLines::street2, text); }
    const LibString& Street3() const { return m_rare.Get(&RareLines::street3); }
    void SetStreet3(const char* text) { m_rare.Set(&RareLines::street3, text); }
    const LibString& City() const { return m_city; }
    void SetCity(const char* text) { m_city = text; }
    const LibString& State() const { return m_state; }
    void SetState(const char* text) { m_state = text; }
    const LibString& Country() const { return m_country; }
    void SetCountry(const char* text) { m_country = text; }
    const LibString& PostalCode() const { return m_postalCode; }
    void SetPostalCode(const char* text) { m_postalCode = text; }
    bool IsMailing() const { return m_mailing; }
    void SetMailing(bool mailing) { m_mailing = mailing; }

    /// Whether it holds any text; the mailing flag does not count.
    bool IsFilled() const;

    void Restore(const BMessage& archive, int32 index = 0) override;
    void Archive(BMessage& archive) const override;
    void PrintToStream(bool verbose = false) const override;

    bool operator==(const pimAddress& other) const { return Uid() == other.Uid(); }

private:
    struct RareLines {
        LibString department;
        LibString street2;
        LibString street3;
    };

    using Field = TextField<pimAddress, RareLines>;
    static const Field kFields[10];

    // First, where it fills room that the record's base leaves, since a contact may have several.
    bool m_mailing = false;
    LibString m_company;
    LibString m_title;
    LibString m_street1;
    LibString m_city;
    LibString m_state;
    LibString m_country;
    LibString m_postalCode;
    RareTexts<RareLines> m_rare;
};
