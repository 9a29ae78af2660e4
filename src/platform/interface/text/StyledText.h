#pragma once

#include "platform/interface/BFont.h"
#include "platform/support/Color.h"

#include <functional>
#include <string>
#include <vector>

struct TextStyle {
    BFont font;
    rgb_color color;

    bool operator==(const TextStyle&) const = default;
};

struct TextRange {
    int32 start = 0;
    int32 end = 0;
};

/// UTF-8 text and the styles of its stretches. It tolerates bytes that are not valid UTF-8.
class StyledText {
public:
    using StyleChange = std::function<void(TextStyle&)>;

    explicit StyledText(const TextStyle& style);

    const std::string& String() const { return m_text; }
    int32 Length() const { return static_cast<int32>(m_text.size()); }
    char At(int32 offset) const { return m_text[static_cast<size_t>(offset)]; }
    /// Counts the replacements.
    uint64 Revision() const { return m_revision; }
    std::string Slice(int32 start, int32 end) const;

    /// The new text takes the style of what it replaces, or else of what precedes it.
    void Replace(int32 start, int32 end, const std::string& text);

    const TextStyle& StyleAt(int32 offset) const;
    /// Where the style at `offset` ends.
    int32 StyleEnd(int32 offset) const;
    /// An empty range styles the text that the next `Replace` puts there.
    void Restyle(int32 start, int32 end, const StyleChange& change);
    void RestyleAll(const StyleChange& change);
    /// Gives the whole text the style of its start.
    void Unify();

    /// The nearest start of a character at or before `offset`, within the text.
    int32 Snap(int32 offset) const;
    /// These two step over a letter and its combining accents as one.
    int32 Next(int32 offset) const;
    int32 Previous(int32 offset) const;
    int32 NextWord(int32 offset) const;
    int32 PreviousWord(int32 offset) const;
    TextRange WordAt(int32 offset) const;
    /// Without the newline that ends it.
    TextRange ParagraphAt(int32 offset) const;

private:
    struct Run {
        int32 start;
        TextStyle style;
    };

    size_t RunAt(int32 offset) const;
    void SplitAt(int32 offset);
    void MergeRuns();
    bool IsAccent(int32 offset) const;

    std::string m_text;
    /// Never empty; the first starts at 0.
    std::vector<Run> m_runs;
    Run m_typing;
    uint64 m_revision = 0;
};
