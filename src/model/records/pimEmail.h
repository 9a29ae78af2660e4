#pragma once

#include "foundation/BlockPool.h"
#include "foundation/text/LibString.h"
#include "model/records/EditWatch.h"
#include "model/records/pimObject.h"

/// An e-mail address. It names its kind in `Account()`, not by its uid, so a contact may have
/// several of one kind.
class pimEmail : public pimObject {
public:
    // A large file makes one or more of these for each contact, so they are cut side by side
    // from a pool of their own.
    static void* operator new(size_t size) { return BlockPoolOf<pimEmail>::Allocate(size); }
    static void operator delete(void* block, size_t size) {
        BlockPoolOf<pimEmail>::Release(block, size);
    }

    static constexpr uint32 kKind = 'peml';
    uint32 Kind() const override { return kKind; }

    pimEmail() = default;
    explicit pimEmail(uint32 account) : m_account(account) {}

    const LibString& Address() const { return m_address; }
    void SetAddress(const char* text);
    /// The uid of a `pimEmailAccount`.
    uint32 Account() const { return m_account; }
    void SetAccount(uint32 uid) { m_account = uid; }
    bool Default() const { return m_default; }
    void SetDefault(bool isDefault) { m_default = isDefault; }

    void Restore(const BMessage& archive, int32 index = 0) override;
    void Archive(BMessage& archive) const override;
    void PrintToStream(bool verbose = false) const override;

    bool operator==(const pimEmail& other) const {
        return pimObject::operator==(other) && m_address == other.m_address;
    }

private:
    friend class DuplicateIndex;

    bool m_default = false;
    EditWatch m_watch;
    uint32 m_account = 0;
    LibString m_address;
};
