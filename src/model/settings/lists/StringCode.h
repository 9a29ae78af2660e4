#pragma once

#include "foundation/text/LibString.h"

/// The name of a state or country, with its short code. A string has no virtual destructor, so only
/// this type, or a list that knows which of its texts are such entries, may delete one.
class StringCode : public LibString {
public:
    StringCode() = default;
    StringCode(const char* name, const char* code) : LibString(name), m_code(code) {}

    const LibString& Code() const { return m_code; }
    void SetCode(const char* text) { m_code = text; }

private:
    LibString m_code;
};
