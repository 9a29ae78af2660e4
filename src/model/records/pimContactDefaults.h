#pragma once

#include "model/records/pimAttachable.h"

/// What new contacts start from.
class pimContactDefaults {
public:
    virtual ~pimContactDefaults() = default;

    pimAccess Access() const { return m_access; }
    void SetAccess(pimAccess access) { m_access = access; }
    const LibString& Country() const { return m_country; }
    void SetCountry(const char* text) { m_country = text; }
    /// The name of a `pimAddressLocation`.
    const LibString& AddressKind() const { return m_addressKind; }
    void SetAddressKind(const char* text) { m_addressKind = text; }
    /// The uid of the contact that describes the user, or 0.
    uint32 Owner() const { return m_owner; }
    void SetOwner(uint32 uid) { m_owner = uid; }

    /// False when a key was missing; its field then has its initial value.
    bool Restore(const BMessage& archive);
    void Archive(BMessage& archive) const;
    void PrintToStream() const;

    bool operator==(const pimContactDefaults& other) const = default;

private:
    pimAccess m_access = kAccessPublic;
    LibString m_country;
    LibString m_addressKind;
    uint32 m_owner = 0;
};
