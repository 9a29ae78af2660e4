#pragma once

#include "platform/support/Types.h"

#include <string>

/// A text for which null is the same as empty.
class BString {
public:
    BString(const char* text = nullptr) : m_text(text ? text : "") {}

    const char* String() const { return m_text.c_str(); }
    int32 Length() const { return static_cast<int32>(m_text.size()); }

    bool operator==(const BString&) const = default;

private:
    std::string m_text;
};
