#include "foundation/text/LibParsePoint.h"

#include <cstdio>

void LibParsePoint::AutoIncrement(char c) {
    ++m_index;
    ++m_lineIndex;
    if (c == '\n') {
        ++m_lineNumber;
        m_lineIndex = 1;
    }
}

void LibParsePoint::AutoIncrement(std::string_view text) {
    for (const char c : text)
        AutoIncrement(c);
}

LibParsePoint& LibParsePoint::SetIndex(int32 index) {
    m_index = index;
    return *this;
}

LibParsePoint& LibParsePoint::SetLineIndex(int32 column) {
    m_lineIndex = column;
    return *this;
}

LibParsePoint& LibParsePoint::SetLineNumber(int32 line) {
    m_lineNumber = line;
    return *this;
}

void LibParsePoint::PrintToStream() const {
    std::fprintf(stderr, "LibParsePoint: bytes %" PRId32 ", index %" PRId32 "\n", m_index,
                 m_lineIndex);
}
