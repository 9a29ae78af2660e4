/*
 * Gives a name to a uid that e-mail addresses refer to through `pimEmail::Account()`, so a rename
 * leaves those references as they are.
 */
#pragma once

#include "foundation/text/LibString.h"
#include "model/records/pimObject.h"

/// A kind of e-mail address, such as Home.
class pimEmailAccount : public pimObject {
public:
    static constexpr uint32 kKind = 'pema';
    uint32 Kind() const override { return kKind; }

    pimEmailAccount() = default;
    explicit pimEmailAccount(const char* name) : m_name(name) {}

    const LibString& Name() const { return m_name; }
    void SetName(const char* text) { m_name = text; }

    void Restore(const BMessage& archive, int32 index = 0) override;
    void Archive(BMessage& archive) const override;
    void PrintToStream(bool verbose = false) const override;

    // The uid plays no part: two accounts both named Home are equal even if their uids differ.
    bool operator==(const pimEmailAccount& other) const { return m_name == other.m_name; }

private:
    LibString m_name;
};
