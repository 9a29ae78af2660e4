#pragma once

#include "model/records/pimAttachable.h"

/// One of a contact's web links.
class pimUrl : public pimAttachable {
public:
    static constexpr uint32 kKind = 'purl';
    uint32 Kind() const override { return kKind; }

    pimUrl() = default;

    const LibString& SiteName() const { return m_siteName; }
    void SetSiteName(const char* text) { m_siteName = text; }
    const LibString& Address() const { return m_address; }
    void SetAddress(const char* text) { m_address = text; }

    void Restore(const BMessage& archive, int32 index = 0) override;
    void Archive(BMessage& archive) const override;
    void PrintToStream(bool verbose = false) const override;

private:
    LibString m_siteName;
    LibString m_address;
};
