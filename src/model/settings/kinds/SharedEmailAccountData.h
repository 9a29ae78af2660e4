/*
 * Holds the e-mail kinds as a named setting that callers edit in place through the non-const
 * accessor, while saving and resetting go through the virtual methods.
 */
#pragma once

#include "model/records/pimEmailAccountList.h"
#include "model/settings/SharedData.h"

/// The kinds of e-mail address.
class SharedEmailAccountData : public SharedData {
public:
    static constexpr char kName[] = "email_accounts";

    /// A scratch copy, which starts empty.
    SharedEmailAccountData() : SharedData(kName, 0) {}
    // Passing a notify code, even 0, selects this constructor and so a list that starts with the
    // defaults.
    explicit SharedEmailAccountData(uint32 notifyCode) : SharedData(kName, notifyCode) {
        SharedEmailAccountData::SetDefault();
    }

    const pimEmailAccountList& Kinds() const { return m_kinds; }
    pimEmailAccountList& Kinds() { return m_kinds; }

    void Archive(BMessage& archive) const override;
    void Restore(const BMessage& archive) override;
    void SetDefault() override;

private:
    pimEmailAccountList m_kinds;
};
