#pragma once

#include "model/records/pimAddressLocation.h"
#include "model/records/pimObjectList.h"

/// The user's kinds of address, one of which is the default.
class pimAddressLocationList : public pimObjectList<pimAddressLocation> {
public:
    pimAddressLocation* Find(const char* name, bool matchCase = true) const;

    /// Null when the default uid names no kind.
    pimAddressLocation* Default() const;
    uint32 DefaultUid() const { return m_defaultUid; }
    void SetDefault(uint32 uid) { m_defaultUid = uid; }
    /// Ignores a name that no kind has.
    void SetDefault(const char* name);
    /// Replaces all kinds by the built-in ones, under new uids.
    void SetDefault();

    std::string_view RestoreTag() const override { return "address"; }
    void Restore(const BMessage& archive) override;
    void Archive(BMessage& archive) const override;

private:
    uint32 m_defaultUid = 0;
};
