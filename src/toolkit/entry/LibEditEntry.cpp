/*
 * Sets up the entry and handles its limits, focus, visibility and editable state. The link between
 * these is m_modified: an accepted key or an edit command sets it, and losing the focus uses it to
 * decide whether to validate and post, then clears it. When a LibEditFrame holds the entry,
 * showing and hiding go to the frame, and focus and editable changes are passed on to it.
 */
#include "toolkit/entry/LibEditEntry.h"

#include "foundation/text/Ascii.h"
#include "foundation/text/LibString.h"
#include "platform/interface/BWindow.h"
#include "platform/interface/dialogs/BAlert.h"
#include "toolkit/Colors.h"
#include "toolkit/entry/LibEditFrame.h"

#include <cstring>

namespace {

constexpr float kHeight = 16;
constexpr float kFontSize = 12;
constexpr rgb_color kReadOnlyText{100, 100, 100};

// For a frame 110 wide and 16 high with an inset of 2, this gives left 1, top -2, right 108 and
// bottom 12.
BRect TextRectFor(float width, float height, float rightInset) {
    return {1, -2, width - rightInset, height - 4};
}

} // namespace

LibEditEntry::LibEditEntry(BRect frame, const char* name, uint32 resizingMode, float rightInset)
    : BTextView(frame, name, TextRectFor(frame.Width(), frame.Height(), rightInset), resizingMode,
                B_WILL_DRAW | B_FRAME_EVENTS | B_NAVIGABLE) {
    SetWordWrap(false);
    DisallowChar(B_DELETE);
    SetFontSize(kFontSize);
}

LibEditEntry::LibEditEntry(BPoint leftTop, float width, const char* name, uint32 resizingMode,
                           float rightInset)
    : LibEditEntry(FrameAt(leftTop, width), name, resizingMode, rightInset) {}

BRect LibEditEntry::FrameAt(BPoint leftTop, float width) {
    return {leftTop, leftTop + BPoint(width, kHeight)};
}

// Starts from the font in use at offset 0 and applies just the size, so the other font attributes
// stay.
void LibEditEntry::SetFontSize(float size) {
    BFont font;
    GetFontAndColor(0, &font);
    font.SetSize(size);
    SetFontAndColor(&font, B_FONT_SIZE);
}

// If 'W' is 11 wide, 30 bytes need 330, so an entry 110 wide gets a text rectangle wider than its
// frame.
void LibEditEntry::SetMaxChars(int32 count, char widest) {
    SetMaxBytes(count);
    const float needed = static_cast<float>(count) * StringWidth(&widest, 1);
    if (Frame().Width() < needed) {
        BRect textRect = TextRect();
        textRect.right = textRect.left + needed;
        SetTextRect(textRect);
    }
}

// Covers printable ASCII, from the space to '~'. Bytes of accented letters lie outside it and are
// not disallowed here.
void LibEditEntry::DisallowWhere(bool (*matches)(char)) {
    for (char character = ' '; character <= '~'; ++character) {
        if (matches(character))
            DisallowChar(static_cast<uint32>(character));
    }
}

void LibEditEntry::DisallowNumbers() {
    DisallowWhere(ascii::IsDigit);
}

void LibEditEntry::DisallowCharacters() {
    DisallowWhere(ascii::IsAlpha);
}

void LibEditEntry::DisallowAllSymbols() {
    DisallowWhere(ascii::IsPunct);
    DisallowChar(' ');
}

void LibEditEntry::PostEditChange() {
    if (m_editCommand != 0 && Window())
        Window()->PostMessage(m_editCommand);
}

bool LibEditEntry::CheckEmpty(bool warn) {
    if (!ascii::TrimStart(Text()).empty())
        return true;
    if (!warn)
        return false;

    // Without a frame or a label there is no alert, but the entry still takes the focus and
    // selects its text.
    if (const char* label = m_editFrame ? m_editFrame->Label() : nullptr) {
        LibString text;
        text.Formatted("%s is required.", label);
        (new BAlert("", text, "OK", nullptr, nullptr, B_WIDTH_AS_USUAL, B_INFO_ALERT))->Go();
    }
    MakeFocus(true);
    SelectAll();
    return false;
}

void LibEditEntry::RefreshFrame() {
    if (m_editFrame)
        m_editFrame->Invalidate();
}

void LibEditEntry::FrameResized(float width, float height) {
    SetTextRect(TextRectFor(width, height, kDefaultInset));
}

void LibEditEntry::MakeFocus(bool focused) {
    // Tab comes back to a lone entry, which must still report its edit when it is left.
    const bool staysFocused = focused && IsFocus();
    if (m_editFrame)
        m_editFrame->FocusChange(focused);
    BTextView::MakeFocus(focused);

    // Runs Validate just for a modified entry, since it may rewrite the text. If it fails, nothing
    // is posted, yet the focus still goes.
    if (!focused && m_modified && Validate())
        PostEditChange();
    // Lets TabToNextControl notice that the focus came back to this entry, which IsFocus alone
    // can't tell.
    if (focused)
        ++m_timesFocused;
    if (focused && m_selectAllOnFocus)
        SelectAll();
    if (!staysFocused)
        m_modified = false;
}

void LibEditEntry::Show() {
    if (m_shown)
        return;
    m_shown = true;
    if (m_editFrame)
        m_editFrame->Show();
    else
        BTextView::Show();
}

// The flag makes a second Hide do nothing, so a single Show is enough to undo both.
void LibEditEntry::Hide() {
    if (!m_shown)
        return;
    m_shown = false;
    if (m_editFrame)
        m_editFrame->Hide();
    else
        BTextView::Hide();
}

void LibEditEntry::SetEditable(bool editable) {
    MakeEditable(editable);
    MakeSelectable(editable);
    if (!editable && IsFocus()) {
        TabToNextControl(this);
        // If Tab wraps around to this same entry, MakeFocus keeps the flag, so it is cleared here.
        m_modified = false;
    }

    SetFontAndColor(nullptr, B_FONT_ALL, editable ? &black_color : &kReadOnlyText);
    if (m_editFrame)
        m_editFrame->SetEditable(editable);
}

void LibEditEntry::EditedByCommand() {
    m_modified = true;
    ValueChanged();
}

int32 LibEditEntry::CaretOffset() const {
    int32 start = 0;
    GetSelection(&start, nullptr);
    return start;
}

// strchr also matches the terminator, so '\0' is reported as contained.
bool LibEditEntry::Contains(char character) const {
    return std::strchr(Text(), character) != nullptr;
}
