#pragma once

#include "platform/interface/text/StyledText.h"

/// Breaks a text into lines and measures them, from the text's own top left corner.
class TextLayout {
public:
    struct Line {
        int32 start;
        /// Before the newline, if one ends the line.
        int32 end;
        float top;
        float height;
        float ascent;
    };
    /// Called with a stretch of one style and no control characters, and its distance from the
    /// start of the line.
    using PieceVisitor = std::function<void(TextRange piece, float x)>;

    static constexpr float kNoWrap = 1e9F;

    explicit TextLayout(const StyledText& text) : m_text(text) {}

    void Invalidate() { m_lines.clear(); }
    /// Needed before any question; free when nothing has changed.
    void Update(float wrapWidth);
    /// Breaks again only the paragraphs touched by the text's last `Replace`.
    void Replaced(int32 start, int32 oldEnd, int32 newEnd);

    int32 CountLines() const { return static_cast<int32>(m_lines.size()); }
    /// Clamps the index.
    const Line& At(int32 index) const;
    int32 LineOfOffset(int32 offset) const;
    int32 LineOfY(float y) const;
    /// The last place in the line where the caret can stand.
    int32 LastOffset(int32 index) const;
    float Height() const { return m_lines.back().top + m_lines.back().height; }

    float XOfOffset(int32 index, int32 offset) const;
    int32 OffsetOfX(int32 index, float x) const;
    /// Returns the distance at which the range ends, when it starts at `x`.
    float Walk(TextRange range, float x, const PieceVisitor& visit = {}) const;

private:
    std::vector<Line> BreakParagraphs(TextRange range) const;
    int32 FindBreak(TextRange paragraph) const;
    int32 LastFitting(TextRange range, float width) const;
    Line MakeLine(int32 start, int32 end) const;
    void Stack(size_t from);

    const StyledText& m_text;
    std::vector<Line> m_lines;
    float m_wrapWidth = kNoWrap;
};
