/*
 * Turns keys, mouse presses, drops and clipboard commands into selections and edits of a text
 * view. Typed, pasted and dropped text meets in Enter, which has Admit filter and shorten it, puts
 * it in place of the selection through Edit and scrolls to the caret; Erase calls Edit directly.
 * The selection lies between m_anchor and m_caret, byte offsets that are equal when nothing is
 * selected and may stand in either order. m_goalX carries the column of vertical moves from one
 * key to the next, and is negative when none is set.
 */
#include "platform/interface/BClipboard.h"
#include "platform/interface/BWindow.h"
#include "platform/interface/text/BTextView.h"
#include "platform/interface/text/TextLayout.h"

#include <algorithm>

namespace {

constexpr char kTextField[] = "text/plain";
// The pause between two looks at the mouse during a drag, in microseconds: 15 ms.
constexpr bigtime_t kTrackingInterval = 15'000;

std::string PlainText(const BMessage& message) {
    const void* data = nullptr;
    ssize_t size = 0;
    if (message.FindData(kTextField, B_ANY_TYPE, &data, &size) != B_OK)
        return {};
    return {static_cast<const char*>(data), static_cast<size_t>(size)};
}

/// Turns the line ends of other systems into newlines.
std::string WithPlainNewlines(const std::string& text) {
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        // "a\r\nb\rc" becomes "a\nb\nc". For a '\r' at the very end, text[i + 1] is the
        // terminating NUL, which std::string lets one read.
        if (text[i] != '\r')
            plain += text[i];
        else if (text[i + 1] != '\n')
            plain += '\n';
    }
    return plain;
}

} // namespace

void BTextView::Cut(BClipboard* clipboard) {
    if (!m_editable)
        return;
    // Copy reads the selection that Delete takes away, so it has to go first.
    Copy(clipboard);
    Delete();
    ScrollToOffset(m_caret);
}

void BTextView::Copy(BClipboard* clipboard) {
    // With nothing selected this leaves before Clear, so the clipboard keeps what it holds.
    if (m_anchor == m_caret || !clipboard->Lock())
        return;
    clipboard->Clear();
    clipboard->Data()->AddData(kTextField, B_MIME_TYPE, Text() + SelectionStart(),
                               SelectionEnd() - SelectionStart());
    clipboard->Commit();
    clipboard->Unlock();
}

void BTextView::Paste(BClipboard* clipboard) {
    if (!clipboard->Lock())
        return;
    // PlainText copies the bytes out of the message, so the lock can go before the edit starts.
    const std::string text = PlainText(*clipboard->Data());
    clipboard->Unlock();
    Enter(text, false);
}

void BTextView::MessageReceived(BMessage* message) {
    const uint64 revision = m_text->Revision();
    if (!RunCommand(*message))
        BView::MessageReceived(message);
    else if (m_text->Revision() != revision)
        EditedByCommand();
}

// True means that the command was recognised, not that it had an effect: B_CUT in a text that is
// not editable still does not go on to BView.
bool BTextView::RunCommand(const BMessage& message) {
    if (message.WasDropped() && m_editable && message.HasData(kTextField, B_ANY_TYPE))
        AcceptDrop(message);
    else if (message.what == B_CUT)
        Cut(be_clipboard);
    else if (message.what == B_COPY)
        Copy(be_clipboard);
    else if (message.what == B_PASTE)
        Paste(be_clipboard);
    else if (message.what == B_SELECT_ALL && m_selectable)
        SelectAll();
    else if (message.what == B_UNDO)
        Undo();
    else if (message.what == B_REDO)
        Redo();
    else
        return false;
    return true;
}

void BTextView::AcceptDrop(const BMessage& message) {
    MakeFocus();
    const int32 offset = OffsetAt(ConvertFromScreen(message.DropPoint()));
    // Collapses the selection to the drop point, so that Enter inserts there and does not replace
    // what was selected before.
    SetSelection(offset, offset);
    Enter(PlainText(message), false);
}

void BTextView::Enter(const std::string& text, bool typed) {
    const std::string admitted = Admit(text);
    if (!m_editable || admitted.empty())
        return;
    Edit(SelectionStart(), SelectionEnd(), admitted, typed);
    ScrollToOffset(m_caret);
}

std::string BTextView::Admit(const std::string& text) const {
    // Has to come before control characters are erased, or a lone '\r' would vanish and join two
    // lines.
    std::string admitted = WithPlainNewlines(text);
    if (!m_wrap) {
        // Without wrapping the text stays on one line: "a\nb\n" becomes "a b". If there is nothing
        // but newlines, npos + 1 is 0 and all of it goes.
        admitted.erase(admitted.find_last_not_of('\n') + 1);
        std::ranges::replace_if(
            admitted, [](char c) { return c == '\n' || c == '\t'; }, ' ');
    }
    std::erase_if(admitted, [this](char c) {
        const auto byte = static_cast<uint8>(c);
        return m_disallowed[byte] || (byte < ' ' && c != '\n' && c != '\t');
    });

    // The selection is about to be replaced, so its bytes count as free: with a limit of 10, a
    // length of 10 and 4 bytes selected, there is room for 4.
    const int32 kept = TextLength() - (SelectionEnd() - SelectionStart());
    auto room = static_cast<size_t>(std::max(m_maxBytes - kept, 0));
    if (room < admitted.size()) {
        // Moves the cut back to the start of a character. With room for 4 bytes, "abcé" would be
        // cut inside the é, whose second byte is at 4, so 3 bytes stay.
        while (room > 0 && (static_cast<uint8>(admitted[room]) & 0xC0) == 0x80)
            --room;
        admitted.resize(room);
    }
    return admitted;
}

// Prefers the modifiers stored in the message being handled, which belong to the moment of the
// event; the keyboard's present state stands in when there are none.
uint32 BTextView::Modifiers() const {
    uint32 held = 0;
    const BMessage* message = Window() ? Window()->CurrentMessage() : nullptr;
    return message && message->FindInt32("modifiers", &held) == B_OK ? held : modifiers();
}

void BTextView::KeyDown(const char* bytes, int32 numBytes) {
    const char key = bytes[0];
    const uint32 held = Modifiers();
    switch (key) {
    case B_LEFT_ARROW:
    case B_RIGHT_ARROW:
    case B_UP_ARROW:
    case B_DOWN_ARROW:
    case B_HOME:
    case B_END:
    case B_PAGE_UP:
    case B_PAGE_DOWN:
        return Navigate(key, held);
    case B_BACKSPACE:
    case B_DELETE:
        return Erase(key == B_DELETE, held & B_COMMAND_KEY);
    case B_TAB:
    case B_ENTER:
        if (!m_editable || !m_wrap || m_disallowed[static_cast<uint8>(key)] ||
            (key == B_TAB && held != 0))
            return BView::KeyDown(bytes, numBytes);
        break;
    default:
        if (static_cast<uint8>(key) < B_SPACE)
            return BView::KeyDown(bytes, numBytes);
    }
    // A character with the command key held is dropped here, neither entered nor passed on.
    if (!(held & B_COMMAND_KEY))
        Enter(std::string(bytes, static_cast<size_t>(numBytes)), true);
}

void BTextView::Erase(bool forward, bool wholeWord) {
    if (!m_editable)
        return;
    // Erases the selection if there is one, or else from the caret to where the matching arrow key
    // would take it.
    const int32 other = m_anchor != m_caret
                            ? m_anchor
                            : OffsetAfterKey(forward ? B_RIGHT_ARROW : B_LEFT_ARROW, wholeWord);
    Edit(std::min(other, m_caret), std::max(other, m_caret), {}, true);
    ScrollToOffset(m_caret);
}

void BTextView::Navigate(char key, uint32 modifierKeys) {
    const bool extend = (modifierKeys & B_SHIFT_KEY) && m_selectable;
    const bool byWord = modifierKeys & B_COMMAND_KEY;
    const bool sideways = key == B_LEFT_ARROW || key == B_RIGHT_ARROW;
    const bool vertical = !sideways && key != B_HOME && key != B_END;
    // Set before OffsetAfterKey, since OffsetAbove aims at m_goalX. The first vertical move takes
    // the caret's own x, and later ones keep it even across shorter lines.
    const float goalX = m_goalX = m_goalX < 0 ? PointAt(m_caret).x : m_goalX;

    int32 caret = OffsetAfterKey(key, byWord);
    // A plain arrow closes the selection at its own side: from 3 to 8, left goes to 3 and right to
    // 8.
    if (sideways && !extend && !byWord && m_anchor != m_caret)
        caret = key == B_LEFT_ARROW ? SelectionStart() : SelectionEnd();
    SetSelection(extend ? m_anchor : caret, caret);
    m_goalX = vertical ? goalX : -1;
    ScrollToOffset(caret);
}

int32 BTextView::OffsetAfterKey(char key, bool byWord) {
    const int32 line = LineAt(m_caret);
    // A page leaves one line of the old view in sight, but moves by at least one line: a height of
    // 100 with lines of 16 gives 84.
    const float page = std::max(Bounds().Height() - LineHeight(line), LineHeight(line));
    switch (key) {
    case B_LEFT_ARROW:
        return byWord ? m_text->PreviousWord(m_caret) : m_text->Previous(m_caret);
    case B_RIGHT_ARROW:
        return byWord ? m_text->NextWord(m_caret) : m_text->Next(m_caret);
    case B_HOME:
        return byWord ? 0 : Lines().At(line).start;
    case B_END:
        return byWord ? TextLength() : Lines().LastOffset(line);
    case B_UP_ARROW:
        // One unit above the top of this line already lies in the line before it.
        return OffsetAbove(1);
    case B_DOWN_ARROW:
        return OffsetAbove(-LineHeight(line));
    default:
        return OffsetAbove(key == B_PAGE_UP ? page : -page);
    }
}

// Finds the offset at m_goalX, `distance` above the top of the caret's line, or below it if
// negative. Beyond the first or last line it gives the start or end of the text.
int32 BTextView::OffsetAbove(float distance) {
    const float y = Lines().At(LineAt(m_caret)).top - distance;
    if (y < 0)
        return 0;
    return y >= Lines().Height() ? TextLength() : OffsetAt(BPoint(m_goalX, y + TextOrigin().y));
}

void BTextView::MouseDown(BPoint where) {
    if (!Window() || (!m_editable && !m_selectable))
        return;
    const BMessage* press = Window()->CurrentMessage();
    const int32 clicks = press ? press->FindInt32("clicks") : 1;
    // Read before MakeFocus, so that a shift click that brings the focus starts a new selection.
    const bool extend = IsFocus() && (Modifiers() & B_SHIFT_KEY);
    if (!IsFocus())
        MakeFocus();

    if (!extend || clicks > 1)
        SetSelection(OffsetAt(where), OffsetAt(where));
    if (m_selectable)
        TrackSelection(where, clicks);
}

// A double click selects by words and a triple click by paragraphs, also while dragging.
void BTextView::TrackSelection(BPoint where, int32 clicks) {
    const auto unitAt = [&](int32 offset) {
        if (clicks <= 1)
            return TextRange{offset, offset};
        return clicks == 2 ? m_text->WordAt(offset) : m_text->ParagraphAt(offset);
    };
    // The unit first pressed stays selected whichever way the drag goes. With a first word at 10
    // to 15, dragging to a word at 4 to 8 puts the anchor at 15 and the caret at 4; dragging to
    // one at 20 to 24 puts them at 10 and 24.
    const TextRange first = unitAt(m_anchor);
    const auto extendTo = [&](BPoint point) {
        const TextRange unit = unitAt(OffsetAt(point));
        if (unit.start < first.start)
            SetSelection(first.end, unit.start);
        else
            SetSelection(first.start, std::max(unit.end, first.end));
    };

    extendTo(where);
    // Starts at 1 to enter the loop. The round that sees the button released still extends the
    // selection to the final point.
    for (uint32 buttons = 1; buttons != 0 && Window();) {
        BPoint now;
        GetMouse(&now, &buttons);
        extendTo(now);
        if (!Bounds().Contains(now))
            ScrollToOffset(m_caret);
        if (buttons != 0)
            snooze(kTrackingInterval);
    }
}
