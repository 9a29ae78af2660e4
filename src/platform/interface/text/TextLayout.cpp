/*
 * Breaks a styled text into lines, stacks them, and converts between offsets, lines and positions.
 * Update lays out everything for a width; after that, Replaced breaks just the touched paragraphs
 * anew and shifts the lines behind them. It must be called once the text has changed, as it reads
 * the new text against the old lines. Walk does the measuring for breaking and for lookups, so
 * both agree on widths. Lines are sorted by start and by top, which the binary searches need.
 */
#include "platform/interface/text/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kTabWidth = 28;
/// No line is broken inside a word before this many bytes have been tried, so that a huge word is
/// not measured whole for each of its lines.
constexpr int32 kLongestWord = 1024;

bool IsControl(char byte) {
    return static_cast<uint8>(byte) < ' ';
}

bool IsBlank(char byte) {
    return byte == ' ' || byte == '\t';
}

} // namespace

void TextLayout::Update(float wrapWidth) {
    if (!m_lines.empty() && wrapWidth == m_wrapWidth)
        return;
    m_wrapWidth = wrapWidth;
    m_lines = BreakParagraphs({0, m_text.Length()});
    Stack(0);
}

void TextLayout::Replaced(int32 start, int32 oldEnd, int32 newEnd) {
    // Nothing is laid out yet, so the next Update will do the whole text.
    if (m_lines.empty())
        return;
    const int32 growth = newEnd - oldEnd;
    const TextRange touched{m_text.ParagraphAt(start).start, m_text.ParagraphAt(newEnd).end};
    const int32 first = LineOfOffset(touched.start);
    // `touched` is in new offsets but the lines still hold old ones, so the growth comes off. In
    // "ab\ncd", one byte inserted at 1 touches 0 to 3; the old end is 2, so just the first line is
    // replaced and the second moves from 3 to 4.
    const int32 last = LineOfOffset(touched.end - growth);

    auto rest = m_lines.erase(m_lines.begin() + first, m_lines.begin() + last + 1);
    for (auto line = rest; line != m_lines.end(); ++line) {
        line->start += growth;
        line->end += growth;
    }
    const std::vector<Line> lines = BreakParagraphs(touched);
    m_lines.insert(rest, lines.begin(), lines.end());
    Stack(static_cast<size_t>(first));
}

// Indexes out of range give the first or last line, but there must be at least one, so Update has
// to come first.
const TextLayout::Line& TextLayout::At(int32 index) const {
    return m_lines[static_cast<size_t>(std::clamp(index, 0, CountLines() - 1))];
}

// An offset where a line wraps belongs to the later line, which starts there.
int32 TextLayout::LineOfOffset(int32 offset) const {
    const auto after = std::ranges::upper_bound(m_lines, offset, {}, &Line::start);
    return std::max(static_cast<int32>(after - m_lines.begin()) - 1, 0);
}

int32 TextLayout::LineOfY(float y) const {
    const auto after = std::ranges::upper_bound(m_lines, y, {}, &Line::top);
    return std::max(static_cast<int32>(after - m_lines.begin()) - 1, 0);
}

int32 TextLayout::LastOffset(int32 index) const {
    const int32 end = At(index).end;
    // A wrapped line ends where the next one starts, while a newline leaves a byte between them.
    // The end of a wrapped line would show the caret on the next line, so the last offset is one
    // character earlier.
    const bool wrapped = index + 1 < CountLines() && At(index + 1).start == end;
    return wrapped ? m_text.Previous(end) : end;
}

float TextLayout::XOfOffset(int32 index, int32 offset) const {
    const Line& line = At(index);
    return Walk({line.start, std::clamp(offset, line.start, line.end)}, 0);
}

int32 TextLayout::OffsetOfX(int32 index, float x) const {
    const int32 last = LastOffset(index);
    const int32 before = LastFitting({At(index).start, last}, x);
    const int32 after = std::min(m_text.Next(before), last);
    // Picks the nearer edge: with edges at 10 and 18, an x of 12 gives the first and 15 the
    // second.
    return x - XOfOffset(index, before) <= XOfOffset(index, after) - x ? before : after;
}

float TextLayout::Walk(TextRange range, float x, const PieceVisitor& visit) const {
    for (int32 start = range.start; start < range.end;) {
        if (IsControl(m_text.At(start))) {
            if (m_text.At(start) == '\t')
                x = (std::floor(x / kTabWidth) + 1) * kTabWidth;
            ++start;
            continue;
        }
        const int32 limit = std::min(range.end, m_text.StyleEnd(start));
        int32 end = start;
        while (end < limit && !IsControl(m_text.At(end)))
            ++end;
        if (visit)
            visit({start, end}, x);
        x += m_text.StyleAt(start).font.StringWidth(m_text.String().data() + start, end - start);
        start = end;
    }
    return x;
}

std::vector<TextLayout::Line> TextLayout::BreakParagraphs(TextRange range) const {
    std::vector<Line> lines;
    for (int32 start = range.start; start <= range.end; ++start) {
        const int32 paragraphEnd = m_text.ParagraphAt(start).end;
        do {
            const int32 end =
                m_wrapWidth == kNoWrap ? paragraphEnd : FindBreak({start, paragraphEnd});
            lines.push_back(MakeLine(start, end));
            start = end;
        } while (start < paragraphEnd);
    }
    return lines;
}

int32 TextLayout::FindBreak(TextRange paragraph) const {
    float x = 0;
    int32 start = paragraph.start;
    while (start < paragraph.end) {
        int32 wordEnd = start;
        while (wordEnd < paragraph.end && !IsBlank(m_text.At(wordEnd)) &&
               wordEnd - start < kLongestWord)
            wordEnd = m_text.Next(wordEnd);
        wordEnd = std::min(wordEnd, paragraph.end);

        // Carries x on from the words before, since the width of a tab depends on where it starts.
        x = Walk({start, wordEnd}, x);
        if (x > m_wrapWidth && start > paragraph.start)
            return start;
        if (x > m_wrapWidth)
            return std::max(LastFitting({start, wordEnd}, m_wrapWidth), m_text.Next(start));

        // Blanks may hang over the edge, so that no line starts with one.
        start = wordEnd;
        while (start < paragraph.end && IsBlank(m_text.At(start)))
            ++start;
        x = Walk({wordEnd, start}, x);
    }
    return paragraph.end;
}

int32 TextLayout::LastFitting(TextRange range, float width) const {
    int32 low = range.start;
    int32 high = range.end;
    while (low < high) {
        // A character boundary above `low` and at most `high`, so each round narrows the range.
        // What ends at `low` is known to fit, except that range.start is returned even if nothing
        // does.
        const int32 middle = std::min(m_text.Next(low + (high - low - 1) / 2), high);
        if (Walk({range.start, middle}, 0) <= width)
            low = middle;
        else
            high = m_text.Previous(middle);
    }
    return low;
}

TextLayout::Line TextLayout::MakeLine(int32 start, int32 end) const {
    float ascent = 0;
    float descent = 0;
    int32 offset = start;
    // Runs at least once, so that an empty line gets the height of the style at its start.
    do {
        font_height metrics;
        m_text.StyleAt(offset).font.GetHeight(&metrics);
        ascent = std::max(ascent, std::ceil(metrics.ascent));
        descent = std::max(descent, std::ceil(metrics.descent + metrics.leading));
        offset = m_text.StyleEnd(offset);
    } while (offset < end);
    return {start, end, 0, ascent + descent, ascent};
}

// Relies on the tops before `from` being right, and sets all that follow, as a changed height
// moves every later line.
void TextLayout::Stack(size_t from) {
    for (size_t i = from; i < m_lines.size(); ++i)
        m_lines[i].top = i == 0 ? 0 : m_lines[i - 1].top + m_lines[i - 1].height;
}
