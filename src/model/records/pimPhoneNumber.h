#pragma once

#include "foundation/BlockPool.h"
#include "model/records/RareTexts.h"
#include "model/records/TelephoneNumber.h"
#include "model/records/pimObject.h"

/// One of a contact's telephone numbers. Its uid is the uid of its kind, a `pimPhoneLocale`.
class pimPhoneNumber : public pimObject {
public:
    // A large file makes one or more of these for each contact, so they are cut side by side
    // from a pool of their own.
    static void* operator new(size_t size) { return BlockPoolOf<pimPhoneNumber>::Allocate(size); }
    static void operator delete(void* block, size_t size) {
        BlockPoolOf<pimPhoneNumber>::Release(block, size);
    }

    static constexpr uint32 kKind = 'ptel';
    uint32 Kind() const override { return kKind; }

    pimPhoneNumber() = default;
    explicit pimPhoneNumber(uint32 kindUid) : pimObject(kindUid) {}

    /// Without the extension.
    const TelephoneNumber& Number() const { return m_number; }
    void SetNumber(const char* text) { m_number = text; }
    const LibString& Extension() const { return m_rare.Get(&RareParts::extension); }
    void SetExtension(const char* text) { m_rare.Set(&RareParts::extension, text); }

    /// Number and extension in one text, such as "555-1234 x 12".
    LibString GetNumber(char separator) const;
    /// Splits the text at the separator, in either case, unless the text begins with it.
    void SetNumber(const char* text, char separator);

    bool Default() const { return m_default; }
    void SetDefault(bool isDefault) { m_default = isDefault; }
    int32 Provider() const { return m_provider; }
    void SetProvider(int32 provider) { m_provider = provider; }

    void Restore(const BMessage& archive, int32 index = 0) override;
    void Archive(BMessage& archive) const override;
    void PrintToStream(bool verbose = false) const override;

private:
    bool m_default = false;
    int32 m_provider = 0;
    struct RareParts {
        LibString extension;
    };

    TelephoneNumber m_number;
    RareTexts<RareParts> m_rare;
};
