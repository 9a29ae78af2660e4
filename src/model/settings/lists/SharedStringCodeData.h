#pragma once

#include "model/settings/lists/SharedStringData.h"
#include "model/settings/lists/StringCode.h"

/// A list of `StringCode` entries, beside which others may add plain texts to Strings(). An entry
/// without a code is neither found nor archived.
class SharedStringCodeData : public SharedStringData {
public:
    struct Entry {
        const char* name;
        const char* code;
    };

    using SharedStringData::SharedStringData;

    void Add(const char* name, const char* code);
    /// The code of a text of Strings(), or null for a plain text.
    const LibString* CodeOf(const LibString& text) const;

    /// The first entry with exactly this code. `name` may be `code` itself.
    bool FindName(const LibString& code, LibString& name) const;
    /// The first entry with this name, in any case.
    bool FindCode(const char* name, LibString& code) const;

    void Archive(BMessage& archive) const override;
    void Restore(const BMessage& archive) override;

protected:
    void SetTo(std::span<const Entry> entries);
};
