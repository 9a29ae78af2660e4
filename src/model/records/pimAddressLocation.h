/*
 * Adds a name and two display flags to the uid of a pimObject, by which a contact's addresses
 * refer to their kind, so renaming a kind leaves its addresses attached.
 */
#pragma once

#include "foundation/text/LibString.h"
#include "model/records/pimObject.h"

/// A kind of address, such as Home, and the optional fields that the card shows for it.
class pimAddressLocation : public pimObject {
public:
    static constexpr uint32 kKind = 'padl';
    uint32 Kind() const override { return kKind; }

    pimAddressLocation() = default;
    pimAddressLocation(const char* name, bool showCompany, bool show2ndAddress);

    const LibString& Name() const { return m_name; }
    void SetName(const char* text) { m_name = text; }
    // Does not affect what counts as text: pimAddress::IsFilled never asks it, so an address with
    // nothing but a company is filled under either setting.
    bool ShowCompany() const { return m_showCompany; }
    void SetShowCompany(bool show) { m_showCompany = show; }
    bool Show2ndAddress() const { return m_show2ndAddress; }
    void SetShow2ndAddress(bool show) { m_show2ndAddress = show; }

    void Restore(const BMessage& archive, int32 index = 0) override;
    void Archive(BMessage& archive) const override;
    void PrintToStream(bool verbose = false) const override;

private:
    LibString m_name;
    bool m_showCompany = false;
    bool m_show2ndAddress = false;
};
