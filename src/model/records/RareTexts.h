#pragma once

#include "foundation/text/LibString.h"

#include <memory>

/// Texts of a record that most records leave empty, kept apart so that those pay only a pointer.
/// `Parts` is a plain struct of `LibString`s; it is made when one of them first gets a text.
template <typename Parts>
class RareTexts {
public:
    using Part = LibString Parts::*;

    RareTexts() = default;
    RareTexts(const RareTexts& other) : m_parts(Copy(other)) {}
    RareTexts& operator=(const RareTexts& other) {
        if (this != &other)
            m_parts = Copy(other);
        return *this;
    }

    const LibString& Get(Part part) const {
        static const LibString none{};
        return m_parts ? m_parts.get()->*part : none;
    }
    /// Null leaves the part as it is, as assigning it to a `LibString` does.
    void Set(Part part, const char* text) {
        if (text && (m_parts || *text != '\0'))
            Made(part) = text;
    }
    LibString& Made(Part part) {
        if (!m_parts)
            m_parts = std::make_unique<Parts>();
        return m_parts.get()->*part;
    }
    void Clear() { m_parts.reset(); }

private:
    static std::unique_ptr<Parts> Copy(const RareTexts& other) {
        return other.m_parts ? std::make_unique<Parts>(*other.m_parts) : nullptr;
    }

    std::unique_ptr<Parts> m_parts;
};

/// One row of a record's table of texts: its key in archives, and either the record's own member
/// or one of its rare parts.
template <typename Record, typename Parts>
struct TextField {
    const char* key;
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
