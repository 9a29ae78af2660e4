/*
 * Holds the editing side of the text view: changes to the text, undo, the selection and styles.
 * User-visible edits go through `Edit`, which records them and calls `Replace`; `SetText`, `Undo`
 * and `Redo` call `Replace` directly and so record nothing. `Replace` keeps the text, the line
 * layout and the two selection offsets in step. Public methods snap the offsets they are given to
 * character starts before they use them to edit, select or restyle, while the private ones expect
 * that to be done.
 */
#include "platform/interface/text/BTextView.h"

#include "platform/interface/Theme.h"
#include "platform/interface/text/TextHistory.h"
#include "platform/interface/text/TextLayout.h"

#include <algorithm>
#include <cstring>

namespace {

std::string TextOf(const char* text, int32 length) {
    if (!text || length <= 0)
        return {};
    // Stops at a null byte even if `length` reaches further, so `INT32_MAX` stands for the whole
    // string.
    return {text, strnlen(text, static_cast<size_t>(length))};
}

StyledText::StyleChange ChangeTo(const BFont* font, uint32 mode, const rgb_color* color) {
    // Copies the pointers, not what they point to, so the result may be used only while the
    // caller's font and colour exist.
    return [=](TextStyle& style) {
        if (font)
            style.font.SetTo(*font, mode);
        if (color)
            style.color = *color;
    };
}

} // namespace

BTextView::BTextView(BRect frame, const char* name, BRect textRect, uint32 resizingMode,
                     uint32 flags)
    : BTextView(frame, name, textRect, nullptr, nullptr, resizingMode, flags) {}

BTextView::BTextView(BRect frame, const char* name, BRect textRect, const BFont* font,
                     const rgb_color* color, uint32 resizingMode, uint32 flags)
    : BView(frame, name, resizingMode, flags | B_WILL_DRAW | B_FRAME_EVENTS),
      m_text(std::make_unique<StyledText>(TextStyle{BFont(font), color ? *color : theme::kText})),
      m_layout(std::make_unique<TextLayout>(*m_text)), m_history(std::make_unique<TextHistory>()),
      m_textRect(textRect) {
    BView::SetFont(&m_text->StyleAt(0).font);
}

// Defined here because the header only declares the types that the `unique_ptr` fields delete.
BTextView::~BTextView() = default;

void BTextView::SetText(const char* text) {
    SetText(text, INT32_MAX);
}

void BTextView::SetText(const char* text, int32 length) {
    m_history->Clear();
    m_layout->Invalidate();
    Replace(0, TextLength(), TextOf(text, length));
    // `Replace` has pushed both offsets to the end of the new text.
    SetSelection(0, 0);
    ScrollTo(B_ORIGIN);
}

void BTextView::Insert(const char* text) {
    Insert(SelectionStart(), text, INT32_MAX);
}

void BTextView::Insert(const char* text, int32 length) {
    Insert(SelectionStart(), text, length);
}

void BTextView::Insert(int32 offset, const char* text, int32 length) {
    offset = m_text->Snap(offset);
    Edit(offset, offset, TextOf(text, length), false);
}

void BTextView::Delete() {
    Delete(SelectionStart(), SelectionEnd());
}

void BTextView::Delete(int32 start, int32 end) {
    if (start < end)
        Edit(m_text->Snap(start), m_text->Snap(end), {}, false);
}

void BTextView::Edit(int32 start, int32 end, const std::string& text, bool typed) {
    if (start == end && text.empty())
        return;
    // Has to precede `Replace`, since the slice is the text about to be removed.
    m_history->Record({start, m_text->Slice(start, end), text}, typed);
    Replace(start, end, text);
}

void BTextView::Replace(int32 start, int32 end, const std::string& text) {
    const int32 newEnd = start + static_cast<int32>(text.size());
    m_text->Replace(start, end, text);
    m_layout->Replaced(start, end, newEnd);
    // With bytes 4 to 6 replaced by 5 new ones, `newEnd` is 9. An offset of 10 becomes 13, one of
    // 5 lands on 9 and one of 2 stays. An offset equal to `start` moves too, so a caret ends up
    // behind text inserted at it.
    for (int32* offset : {&m_anchor, &m_caret}) {
        if (*offset >= start)
            *offset = newEnd + std::max(*offset - end, 0);
    }
    m_goalX = -1;
    UpdateScrollBar();
    Invalidate();
}

void BTextView::Undo() {
    const TextHistory::Change* change = m_editable ? m_history->Undo() : nullptr;
    if (!change)
        return;
    const int32 start = change->start;
    // What was inserted now occupies the range. If "cat" at 10 had become "horse", this replaces
    // 10 to 15 and then selects the restored 10 to 13.
    Replace(start, start + static_cast<int32>(change->inserted.size()), change->removed);
    SetSelection(start, start + static_cast<int32>(change->removed.size()));
    ScrollToOffset(m_caret);
}

void BTextView::Redo() {
    const TextHistory::Change* change = m_editable ? m_history->Redo() : nullptr;
    if (!change)
        return;
    const int32 start = change->start;
    Replace(start, start + static_cast<int32>(change->removed.size()), change->inserted);
    const int32 end = start + static_cast<int32>(change->inserted.size());
    // Unlike `Undo`, leaves a bare caret behind the text: at 15 when "horse" replaces "cat" at 10
    // again.
    SetSelection(end, end);
    ScrollToOffset(m_caret);
}

const char* BTextView::Text() const {
    return m_text->String().c_str();
}

int32 BTextView::TextLength() const {
    return m_text->Length();
}

uint8 BTextView::ByteAt(int32 offset) const {
    return offset >= 0 && offset < TextLength() ? static_cast<uint8>(m_text->At(offset)) : 0;
}

void BTextView::Select(int32 start, int32 end) {
    // An end before the start gives a bare caret at the start: 8 and 3 become 8 and 8.
    SetSelection(m_text->Snap(start), m_text->Snap(std::max(start, end)));
}

void BTextView::SelectAll() {
    Select(0, TextLength());
}

void BTextView::GetSelection(int32* start, int32* end) const {
    if (start)
        *start = SelectionStart();
    if (end)
        *end = SelectionEnd();
}

int32 BTextView::SelectionStart() const {
    // The caret lies before the anchor when the selection was extended backwards, so either may be
    // the smaller.
    return std::min(m_anchor, m_caret);
}

int32 BTextView::SelectionEnd() const {
    return std::max(m_anchor, m_caret);
}

void BTextView::SetSelection(int32 anchor, int32 caret) {
    // The column is dropped even when nothing moves, but typing ends only on a real change.
    // `Replace` shifts the offsets itself, so an edit alone does not end it.
    m_goalX = -1;
    if (anchor == m_anchor && caret == m_caret)
        return;
    m_anchor = anchor;
    m_caret = caret;
    m_history->EndTyping();
    Invalidate();
}

void BTextView::FindWord(int32 offset, int32* start, int32* end) const {
    const TextRange word = m_text->WordAt(offset);
    *start = word.start;
    *end = word.end;
}

void BTextView::SetFontAndColor(const BFont* font, uint32 mode, const rgb_color* color) {
    SetFontAndColor(SelectionStart(), SelectionEnd(), font, mode, color);
}

void BTextView::SetFontAndColor(int32 start, int32 end, const BFont* font, uint32 mode,
                                const rgb_color* color) {
    if (m_stylable) {
        m_text->Restyle(m_text->Snap(start), m_text->Snap(std::max(start, end)),
                        ChangeTo(font, mode, color));
    } else {
        // Without separate styles the range is ignored, which keeps the whole text in one style.
        m_text->RestyleAll(ChangeTo(font, mode, color));
    }
    // Owners measure with the view's own font.
    BView::SetFont(&m_text->StyleAt(0).font);
    LayoutChanged();
}

void BTextView::GetFontAndColor(int32 offset, BFont* font, rgb_color* color) const {
    const TextStyle& style = m_text->StyleAt(offset);
    if (font)
        *font = style.font;
    if (color)
        *color = style.color;
}

void BTextView::SetStylable(bool stylable) {
    m_stylable = stylable;
    if (!stylable) {
        // Turning styles off merges those already in the text; turning them on changes nothing
        // yet.
        m_text->Unify();
        LayoutChanged();
    }
}

void BTextView::MakeEditable(bool editable) {
    m_editable = editable;
    // The caret shows only in an editable view, so it has to appear or vanish.
    Invalidate();
}

void BTextView::MakeSelectable(bool selectable) {
    m_selectable = selectable;
    Invalidate();
}

void BTextView::DisallowChar(uint32 character) {
    // The cast keeps the index within the 256 bits; `set` throws beyond them.
    m_disallowed.set(static_cast<uint8>(character));
}

void BTextView::AllowChar(uint32 character) {
    m_disallowed.reset(static_cast<uint8>(character));
}
