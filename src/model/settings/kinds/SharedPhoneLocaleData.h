#pragma once

#include "model/records/pimPhoneLocaleList.h"
#include "model/settings/SharedData.h"

/// The kinds of telephone number, and how numbers are written.
class SharedPhoneLocaleData : public SharedData {
public:
    static constexpr char kName[] = "phone_locale";

    /// A scratch copy, which has no kinds.
    SharedPhoneLocaleData() : SharedData(kName, 0) {}
    explicit SharedPhoneLocaleData(uint32 notifyCode) : SharedData(kName, notifyCode) {
        SharedPhoneLocaleData::SetDefault();
    }

    const pimPhoneLocaleList& Kinds() const { return m_kinds; }
    pimPhoneLocaleList& Kinds() { return m_kinds; }
    /// The masks apply to kinds that have none of their own; '#' stands for one digit.
    const LibString& AreaCodeMask() const { return m_areaCodeMask; }
    void SetAreaCodeMask(const char* text) { m_areaCodeMask = text; }
    const LibString& NumberMask() const { return m_numberMask; }
    void SetNumberMask(const char* text) { m_numberMask = text; }
    /// Where an extension is split off an imported number.
    char ExtensionMark() const { return m_extensionMark; }
    void SetExtensionMark(char extensionMark) { m_extensionMark = extensionMark; }

    void Archive(BMessage& archive) const override;
    void Restore(const BMessage& archive) override;
    void SetDefault() override;

private:
    static constexpr char kAreaCodeMask[] = "(###) ";
    static constexpr char kNumberMask[] = "###-####";
    static constexpr char kExtensionMark = 'x';

    pimPhoneLocaleList m_kinds;
    LibString m_areaCodeMask{kAreaCodeMask};
    LibString m_numberMask{kNumberMask};
    char m_extensionMark = kExtensionMark;
};
