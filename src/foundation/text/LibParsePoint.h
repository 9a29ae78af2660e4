#pragma once

#include "platform/support/Types.h"

#include <string_view>

/// A place in a text: its byte index from 0, and its column ("line index") and line from 1.
class LibParsePoint {
public:
    LibParsePoint() = default;
    LibParsePoint(const LibParsePoint&) = default;
    LibParsePoint& operator=(const LibParsePoint&) = default;
    virtual ~LibParsePoint() = default;

    int32 Index() const { return m_index; }
    int32 LineIndex() const { return m_lineIndex; }
    int32 LineNumber() const { return m_lineNumber; }
    int32 Distance(const LibParsePoint& other) const { return other.m_index - m_index; }

    void MakeEmpty() { *this = LibParsePoint(); }
    /// Steps over the given bytes, keeping count of lines and columns.
    void AutoIncrement(char c);
    void AutoIncrement(std::string_view text);

    /// Each of these changes its own field only.
    LibParsePoint& SetIndex(int32 index);
    LibParsePoint& SetLineIndex(int32 column);
    LibParsePoint& SetLineNumber(int32 line);
    LibParsePoint& IncrementIndex(int32 step) { return SetIndex(m_index + step); }
    LibParsePoint& IncrementLineIndex(int32 step) { return SetLineIndex(m_lineIndex + step); }
    LibParsePoint& IncrementLineNumber(int32 step) { return SetLineNumber(m_lineNumber + step); }

    void PrintToStream() const;

private:
    int32 m_index = 0;
    int32 m_lineIndex = 1;
    int32 m_lineNumber = 1;
};
