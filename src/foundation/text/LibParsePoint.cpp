#include "foundation/text/LibParsePoint.h"

#include <algorithm>
#include <cstdio>

void LibParsePoint::AutoIncrement(char c) {
    ++m_index;
    ++m_lineIndex;
    if (c == '\n') {
        ++m_lineNumber;
        m_lineIndex = 1;
    }
}

// Whole documents are stepped over in runs, so the line breaks are sought rather than visited.
void LibParsePoint::AutoIncrement(std::string_view text) {
    m_index += static_cast<int32>(text.size());
    // Most runs hold no break at all, and the forward search takes many bytes at a time.
    if (text.find('\n') == text.npos) {
        m_lineIndex += static_cast<int32>(text.size());
        return;
    }
    const size_t lastBreak = text.rfind('\n');
    m_lineNumber += static_cast<int32>(std::count(text.begin(), text.end(), '\n'));
    m_lineIndex = static_cast<int32>(text.size() - lastBreak);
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
