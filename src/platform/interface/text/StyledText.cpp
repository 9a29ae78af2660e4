/*
 * Keeps a text as one UTF-8 string beside a sorted list of style runs, and finds the characters,
 * words and paragraphs in it. A run holds just its start and reaches to the start of the next one,
 * or to the end of the text. Changes split runs at the edges of the range, alter those between and
 * then call MergeRuns to restore the list. m_typing holds a style chosen at a caret until the next
 * Replace. Offsets count bytes, and several loops rely on At(Length()) giving the string's NUL.
 */
#include "platform/interface/text/StyledText.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr int32 kNowhere = -1;

enum class CharKind { Word, Blank, Newline, Symbol };

bool IsContinuation(char byte) {
    return (static_cast<uint8>(byte) & 0xC0) == 0x80;
}

CharKind KindOf(char character) {
    const auto byte = static_cast<uint8>(character);
    // Every byte of a character beyond ASCII counts as part of a word, so scans by single bytes do
    // not stop inside one.
    if (byte >= 0x80 || std::isalnum(byte) || byte == '_' || byte == '\'')
        return CharKind::Word;
    if (byte == '\n')
        return CharKind::Newline;
    return std::isspace(byte) ? CharKind::Blank : CharKind::Symbol;
}

} // namespace

StyledText::StyledText(const TextStyle& style) : m_runs{{0, style}}, m_typing{kNowhere, style} {}

std::string StyledText::Slice(int32 start, int32 end) const {
    return m_text.substr(static_cast<size_t>(start), static_cast<size_t>(end - start));
}

void StyledText::Replace(int32 start, int32 end, const std::string& text) {
    // A copy, taken before the runs change. At a start of 0 the offset becomes -1, which RunAt
    // treats as 0.
    const TextStyle style =
        m_typing.start == start ? m_typing.style : StyleAt(start < end ? start : start - 1);
    m_typing.start = kNowhere;
    ++m_revision;

    // Lets the text behind the range keep its style when a run reaches across `end`. With A from 0
    // and B from 5, replacing 3 to 7 by two bytes adds a B at 7, drops the one at 5, moves 7 to 5
    // and inserts A at 3; merging leaves A at 0 and B at 5.
    SplitAt(end);
    std::erase_if(m_runs, [&](const Run& run) { return run.start >= start && run.start < end; });
    const auto rest = std::ranges::lower_bound(m_runs, end, {}, &Run::start);
    for (auto run = rest; run != m_runs.end(); ++run)
        run->start += static_cast<int32>(text.size()) - (end - start);
    m_runs.insert(rest, {start, style});

    m_text.replace(static_cast<size_t>(start), static_cast<size_t>(end - start), text);
    // Measures the last run by Length(), so the string has to be changed first.
    MergeRuns();
}

const TextStyle& StyledText::StyleAt(int32 offset) const {
    return m_runs[RunAt(offset)].style;
}

int32 StyledText::StyleEnd(int32 offset) const {
    const size_t next = RunAt(offset) + 1;
    return next < m_runs.size() ? m_runs[next].start : Length();
}

void StyledText::Restyle(int32 start, int32 end, const StyleChange& change) {
    if (m_text.empty()) {
        RestyleAll(change);
    } else if (start == end) {
        // A second change at the same caret builds on the first, so bold and then italic gives
        // both.
        if (m_typing.start != start)
            m_typing = {start, StyleAt(start - 1)};
        change(m_typing.style);
    } else {
        SplitAt(start);
        SplitAt(end);
        for (Run& run : m_runs) {
            if (run.start >= start && run.start < end)
                change(run.style);
        }
        MergeRuns();
    }
}

void StyledText::RestyleAll(const StyleChange& change) {
    for (Run& run : m_runs)
        change(run.style);
    MergeRuns();
}

void StyledText::Unify() {
    m_runs.erase(m_runs.begin() + 1, m_runs.end());
    m_typing.start = kNowhere;
}

size_t StyledText::RunAt(int32 offset) const {
    // The run before the first one that starts later. As the first run starts at 0 and the offset
    // is not negative, there is always one; offsets past the end give the last run.
    const auto after = std::ranges::upper_bound(m_runs, std::max(offset, 0), {}, &Run::start);
    return static_cast<size_t>(after - m_runs.begin()) - 1;
}

void StyledText::SplitAt(int32 offset) {
    const size_t index = RunAt(offset);
    if (m_runs[index].start != offset)
        m_runs.insert(m_runs.begin() + static_cast<ptrdiff_t>(index) + 1,
                      {offset, m_runs[index].style});
}

void StyledText::MergeRuns() {
    std::vector<Run> merged;
    for (size_t i = 0; i < m_runs.size(); ++i) {
        const int32 end = i + 1 < m_runs.size() ? m_runs[i + 1].start : Length();
        // Drops runs without text, such as one that SplitAt made at the very end, and those that
        // repeat the style before them.
        if (m_runs[i].start < end && (merged.empty() || merged.back().style != m_runs[i].style))
            merged.push_back(m_runs[i]);
    }
    // An emptied text keeps its first run, and so a style for what is typed next.
    if (merged.empty())
        merged.push_back(m_runs.front());
    m_runs = std::move(merged);
}

int32 StyledText::Snap(int32 offset) const {
    offset = std::clamp(offset, 0, Length());
    while (offset > 0 && IsContinuation(At(offset)))
        --offset;
    return offset;
}

// The combining marks U+0300 to U+036F.
bool StyledText::IsAccent(int32 offset) const {
    if (offset + 1 >= Length())
        return false;
    const auto lead = static_cast<uint8>(At(offset));
    // In UTF-8 these run from CC 80 to CD AF, so after CD the second byte decides.
    return lead == 0xCC || (lead == 0xCD && static_cast<uint8>(At(offset + 1)) < 0xB0);
}

int32 StyledText::Next(int32 offset) const {
    if (offset >= Length())
        return Length();
    // For an "e" followed by U+0301 in two bytes, Next(0) passes 1 as an accent and 2 as a
    // continuation byte and gives 3.
    do {
        ++offset;
    } while (IsContinuation(At(offset)) || IsAccent(offset));
    return offset;
}

int32 StyledText::Previous(int32 offset) const {
    // Snap keeps the offset at 0 or above, so the start of the text gives 0.
    do {
        offset = Snap(offset - 1);
    } while (offset > 0 && IsAccent(offset));
    return offset;
}

// Stops behind the next word: in "one, two", 0 leads to 3 and 3 to 8. PreviousWord stops at word
// starts: 8 leads to 5 and 5 to 0.
int32 StyledText::NextWord(int32 offset) const {
    while (offset < Length() && KindOf(At(offset)) != CharKind::Word)
        ++offset;
    while (offset < Length() && KindOf(At(offset)) == CharKind::Word)
        ++offset;
    return offset;
}

int32 StyledText::PreviousWord(int32 offset) const {
    while (offset > 0 && KindOf(At(offset - 1)) != CharKind::Word)
        --offset;
    while (offset > 0 && KindOf(At(offset - 1)) == CharKind::Word)
        --offset;
    return offset;
}

TextRange StyledText::WordAt(int32 offset) const {
    offset = Snap(offset);
    // A press on the right half of a word's last letter lands behind the word.
    if (offset > 0 && KindOf(At(offset)) != CharKind::Word &&
        (KindOf(At(offset - 1)) == CharKind::Word || offset == Length()))
        --offset;
    const CharKind kind = KindOf(At(offset));
    // A newline is never selected as a word, and the empty text has no byte to extend over.
    if (m_text.empty() || kind == CharKind::Newline)
        return {offset, offset};

    TextRange word{offset, offset};
    while (word.start > 0 && KindOf(At(word.start - 1)) == kind)
        --word.start;
    while (word.end < Length() && KindOf(At(word.end)) == kind)
        ++word.end;
    return word;
}

// An offset on a newline belongs to the paragraph before it: in "ab\ncd", 2 gives 0 to 2 and 3
// gives 3 to 5.
TextRange StyledText::ParagraphAt(int32 offset) const {
    TextRange paragraph{offset, offset};
    while (paragraph.start > 0 && At(paragraph.start - 1) != '\n')
        --paragraph.start;
    while (paragraph.end < Length() && At(paragraph.end) != '\n')
        ++paragraph.end;
    return paragraph;
}
