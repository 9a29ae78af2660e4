#pragma once

#include "foundation/text/LibString.h"
#include "model/records/pimObject.h"

/// A kind of telephone number, such as Home FAX.
class pimPhoneLocale : public pimObject {
public:
    static constexpr uint32 kKind = 'ptll';
    uint32 Kind() const override { return kKind; }

    enum PhoneType : int32 { kVoice = 1, kPager = 2, kFax = 3, kData = 4, kOther = 32 };
    static constexpr PhoneType kTypes[] = {kVoice, kPager, kFax, kData, kOther};
    /// Empty for a value that is no type.
    static const char* TypeName(PhoneType type);

    pimPhoneLocale() = default;
    explicit pimPhoneLocale(const char* name) : m_name(name) {}

    const LibString& Name() const { return m_name; }
    void SetName(const char* text) { m_name = text; }
    PhoneType Type() const { return m_type; }
    void SetType(PhoneType type) { m_type = type; }
    /// Where a mask is empty the general one applies.
    const LibString& AreaCodeMask() const { return m_areaCodeMask; }
    void SetAreaCodeMask(const char* text) { m_areaCodeMask = text; }
    const LibString& NumberMask() const { return m_numberMask; }
    void SetNumberMask(const char* text) { m_numberMask = text; }
    /// Whether it is the default among the kinds of its type.
    bool Default() const { return m_default; }
    void SetDefault(bool isDefault) { m_default = isDefault; }

    void Restore(const BMessage& archive, int32 index = 0) override;
    void Archive(BMessage& archive) const override;
    void PrintToStream(bool verbose = false) const override;

private:
    PhoneType m_type = kVoice;
    LibString m_name;
    LibString m_areaCodeMask;
    LibString m_numberMask;
    bool m_default = false;
};
