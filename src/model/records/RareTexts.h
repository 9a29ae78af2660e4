#pragma once

#include "foundation/text/LibString.h"
#include "model/records/Rare.h"

#include <string_view>

/// Texts of a record that most records leave empty, kept apart so that those pay only a pointer.
/// `Parts` is a plain struct of `LibString`s; it is made when one of them first gets a text.
template <typename Parts>
class RareTexts {
public:
    using Part = LibString Parts::*;

    const LibString& Get(Part part) const { return m_parts.OrNone().*part; }
    /// Null leaves the part as it is, as assigning it to a `LibString` does.
    void Set(Part part, const char* text) {
        if (text && (m_parts || *text != '\0'))
            Made(part) = text;
    }
    LibString& Made(Part part) { return m_parts.Made().*part; }
    void Clear() { m_parts.Reset(); }

private:
    Rare<Parts> m_parts;
};

/// One row of a record's table of texts: its key in archives, and either the record's own member
/// or one of its rare parts.
template <typename Record, typename Parts>
struct TextField {
    /// A literal, so that its length is known and a zero follows it.
    std::string_view key;
    LibString Record::*text;
    LibString Parts::*rare;

    const LibString& Of(const Record& record, const RareTexts<Parts>& rares) const {
        return text ? record.*text : rares.Get(rare);
    }
    /// Null leaves the text as it is.
    void Set(Record& record, RareTexts<Parts>& rares, const char* found) const {
        if (text)
            record.*text = found;
        else
            rares.Set(rare, found);
    }
};
