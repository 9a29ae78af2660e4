/*
 * Holds one signature string, set by hand, from an archive or to the default.
 */
#pragma once

#include "model/settings/SharedData.h"

/// The program that composes e-mail.
class SharedEmailerData : public SharedData {
public:
    static constexpr char kName[] = "emailer";

    /// A scratch copy, which starts empty.
    SharedEmailerData() : SharedData(kName, 0) {}
    explicit SharedEmailerData(uint32 notifyCode) : SharedData(kName, notifyCode) {
        // A virtual call made in a constructor reaches no later override, and the qualified name
        // makes that plain.
        SharedEmailerData::SetDefault();
    }

    const LibString& Signature() const { return m_signature; }
    void SetSignature(const char* text) { m_signature = text; }

    void Archive(BMessage& archive) const override;
    void Restore(const BMessage& archive) override;
    void SetDefault() override;

private:
    LibString m_signature;
};
