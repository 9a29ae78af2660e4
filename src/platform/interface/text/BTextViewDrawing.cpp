/*
 * Maps between text offsets and points, scrolls the view and draws the lines, the selection and
 * the caret. Methods reach the layout through `Lines`, which first brings it up to date with the
 * current width, so a resize needs no call of its own. `TextOrigin` and `LineLeft` add the
 * position of the text in the view, and drawing, hit testing and scrolling share them to stay in
 * agreement. `ScrollRange` limits both the scroll bar and `ScrollToOffset`.
 */
#include "platform/interface/BWindow.h"
#include "platform/interface/Theme.h"
#include "platform/interface/controls/BScrollView.h"
#include "platform/interface/text/BTextView.h"
#include "platform/interface/text/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace {

/// What stays in view beside the caret when a one-line field scrolls.
constexpr float kCaretMargin = 3;
/// How a selected line break shows.
constexpr float kNewlineWidth = 4;

} // namespace

void BTextView::SetTextRect(BRect rect) {
    m_textRect = rect;
    UpdateScrollBar();
    Invalidate();
}

void BTextView::SetWordWrap(bool wrap) {
    m_wrap = wrap;
    LayoutChanged();
}

void BTextView::SetAlignment(alignment align) {
    m_alignment = align;
    Invalidate();
}

const TextLayout& BTextView::Lines() const {
    // A text rectangle that reaches beyond the view would hide the ends of the lines.
    const float viewWidth = Bounds().Width();
    // An overlong rectangle ends as far from the right edge as it starts from the left. With a
    // width of 199 and a left of 5, the right becomes 194 and the lines get 190 pixels.
    const float right = m_textRect.right > viewWidth ? viewWidth - std::max(m_textRect.left, 0.F)
                                                     : m_textRect.right;
    m_layout->Update(m_wrap ? right - m_textRect.left + 1 : TextLayout::kNoWrap);
    return *m_layout;
}

BPoint BTextView::TextOrigin() const {
    // One that starts above the view would cut off the accents, so that line is centred.
    const float top = m_textRect.top < 0 && !m_wrap
                          ? std::floor((Bounds().Height() + 1 - Lines().At(0).height) / 2)
                          : m_textRect.top;
    return {m_textRect.left, top};
}

float BTextView::LineLeft(int32 line) const {
    if (m_alignment == B_ALIGN_LEFT)
        return m_textRect.left;
    // Aligning to an edge beyond the view would hide the text.
    const float right = std::min(m_textRect.right, Bounds().Width());
    const float room = std::max(right - m_textRect.left - LineWidth(line), 0.F);
    return m_textRect.left + std::floor(m_alignment == B_ALIGN_RIGHT ? room : room / 2);
}

int32 BTextView::CountLines() const {
    return Lines().CountLines();
}

int32 BTextView::LineAt(int32 offset) const {
    return Lines().LineOfOffset(offset);
}

float BTextView::LineWidth(int32 line) const {
    // Counts on `XOfOffset` to stop at the end of the line when the offset lies beyond it.
    return Lines().XOfOffset(line, TextLength());
}

float BTextView::LineHeight(int32 line) const {
    return Lines().At(line).height;
}

float BTextView::TextHeight(int32 first, int32 last) const {
    return Lines().At(last).top + LineHeight(last) - Lines().At(first).top;
}

int32 BTextView::OffsetAt(BPoint where) const {
    // The line has to be found first, because its left edge depends on its own width when it is
    // centred or right-aligned.
    const int32 line = Lines().LineOfY(where.y - TextOrigin().y);
    return Lines().OffsetOfX(line, where.x - LineLeft(line));
}

BPoint BTextView::PointAt(int32 offset, float* height) const {
    offset = m_text->Snap(offset);
    const int32 line = LineAt(offset);
    if (height)
        *height = LineHeight(line);
    return {LineLeft(line) + Lines().XOfOffset(line, offset),
            TextOrigin().y + Lines().At(line).top};
}

void BTextView::ScrollToOffset(int32 offset) {
    float height = 0;
    const BPoint caret = PointAt(offset, &height);
    const BRect bounds = Bounds();
    BPoint to;
    if (!m_wrap) {
        const int32 line = LineAt(offset);
        const float end = LineLeft(line) + LineWidth(line) + kCaretMargin;
        // Stays where it is unless the caret would pass the right edge. In a view 100 wide, a
        // caret at 150 scrolls to 53.
        to.x = std::max(bounds.left, caret.x + kCaretMargin - bounds.Width());
        // Goes back if the caret is left of the view, or if the line has become too short to fill
        // it: scrolled to 80 with an `end` of 120, it returns to 20.
        to.x = std::max(std::min({to.x, caret.x - kCaretMargin, end - bounds.Width()}), 0.F);
    }
    const float margin = std::max(TextOrigin().y, 0.F);
    // The 1 is there because `Height` is one less than the rows shown. The next line then puts the
    // top of the caret's line first if both ends do not fit.
    to.y = std::max(bounds.top, caret.y + height + margin - 1 - bounds.Height());
    to.y = std::clamp(std::min(to.y, caret.y - margin), 0.F, ScrollRange());
    ScrollTo(std::ceil(to.x), to.y);
}

void BTextView::ScrollToSelection() {
    ScrollToOffset(SelectionStart());
}

float BTextView::ScrollRange() const {
    const float height = Lines().Height() + 2 * std::max(TextOrigin().y, 0.F);
    // Text 300 high with 4 above and below needs 308; a view whose bounds are 199 high shows 200,
    // which leaves 108. A single line never scrolls vertically.
    return CountLines() == 1 ? 0 : std::max(height - Bounds().Height() - 1, 0.F);
}

void BTextView::LayoutChanged() {
    // For changes that may affect every line, such as fonts or wrapping. `Replace` reports just
    // the changed range instead.
    m_layout->Invalidate();
    UpdateScrollBar();
    Invalidate();
}

void BTextView::UpdateScrollBar() {
    BScrollBar* bar = ScrollBar(B_VERTICAL);
    if (!bar)
        return;
    const float shown = Bounds().Height() + 1;
    bar->SetRange(0, ScrollRange());
    bar->SetProportion(shown / (shown + ScrollRange()));
    // A page is one line short of the view, so that a line stays visible for orientation, but it
    // is at least one line.
    bar->SuggestSteps(LineHeight(), std::max(shown - LineHeight(), LineHeight()));
}

void BTextView::AttachedToWindow() {
    UpdateScrollBar();
}

void BTextView::TargetedByScrollView(BScrollView* scrollView) {
    m_scrollView = scrollView;
    UpdateScrollBar();
}

void BTextView::FrameResized(float, float) {
    UpdateScrollBar();
    Invalidate();
}

void BTextView::MakeFocus(bool focused) {
    BView::MakeFocus(focused);
    if (m_scrollView && m_scrollView == Parent())
        m_scrollView->SetBorderHighlighted(focused && m_editable);
    // A one-line field shows its beginning again when it loses the focus.
    if (!focused && !m_wrap)
        ScrollTo(0, Bounds().top);
    Invalidate();
}

void BTextView::WindowActivated(bool) {
    // The caret and the selection's colour depend on whether the window is active.
    if (IsFocus())
        Invalidate();
}

// Draws only the lines that meet the update rectangle, widened by a pixel at the top and bottom.
// The order matters: each selection lies under its text, and the caret comes last. The saved state
// brings back the view's own font, which `DrawLine` replaces piece by piece and which owners
// measure with.
void BTextView::Draw(BRect updateRect) {
    const float top = TextOrigin().y;
    const int32 first = Lines().LineOfY(updateRect.top - top - 1);
    const int32 last = Lines().LineOfY(updateRect.bottom - top + 1);
    const bool focused = IsFocus() && Window();

    PushState();
    SetDrawingMode(B_OP_OVER);
    for (int32 line = first; line <= last; ++line) {
        if (focused && m_selectable)
            DrawSelection(line);
        DrawLine(line);
    }
    if (focused && m_editable && m_anchor == m_caret && Window()->IsActive()) {
        float height = 0;
        const BPoint caret = PointAt(m_caret, &height);
        // At the end of a full line the caret would fall just outside the view.
        const float x = std::min(std::round(caret.x), Bounds().right);
        SetHighColor(theme::kText);
        FillRect(BRect(x, caret.y, x, caret.y + height - 1));
    }
    PopState();
}

void BTextView::DrawLine(int32 line) {
    const TextLayout::Line& layout = Lines().At(line);
    const BPoint baseline(LineLeft(line), TextOrigin().y + layout.top + layout.ascent);
    Lines().Walk({layout.start, layout.end}, 0, [&](TextRange piece, float x) {
        const TextStyle& style = m_text->StyleAt(piece.start);
        BView::SetFont(&style.font);
        SetHighColor(style.color);
        // The length is passed because a piece ends in the middle of the text, with no null byte
        // after it.
        DrawString(Text() + piece.start, piece.end - piece.start, baseline + BPoint(x, 0));
    });
}

void BTextView::DrawSelection(int32 line) {
    const TextLayout::Line& layout = Lines().At(line);
    // A selection that starts right at the line's end still counts, as it may hold the line break.
    // If the line spans 0 to 5 and 5 to 6 is selected, only the strip for the break shows.
    if (m_anchor == m_caret || SelectionEnd() <= layout.start || SelectionStart() > layout.end)
        return;
    // A line that ends by wrapping has no break there and gets no strip.
    const bool withNewline = SelectionEnd() > layout.end && ByteAt(layout.end) == '\n';
    const float left = LineLeft(line) + Lines().XOfOffset(line, SelectionStart());
    const float right = LineLeft(line) + Lines().XOfOffset(line, SelectionEnd()) +
                        (withNewline ? kNewlineWidth : 0);
    const float top = TextOrigin().y + layout.top;
    SetHighColor(Window()->IsActive() ? theme::kSelection : theme::kSelectionInactive);
    // Rectangles include their right and bottom edges, hence the 1 taken off both.
    FillRect(BRect(std::round(left), top, std::round(right) - 1, top + layout.height - 1));
}
