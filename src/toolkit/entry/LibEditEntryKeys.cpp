/*
 * Routes the keys of an entry and moves the focus between controls. Tab, Enter, Escape and the
 * accented-letter shortcut have their own paths; other keys, apart from ignored function keys, go
 * through the forced case and CheckChar before the base class inserts them. Leaving by Tab climbs
 * the view tree, optionally giving each parent a look at the key first.
 */
#include "foundation/text/Ascii.h"
#include "platform/interface/BWindow.h"
#include "platform/interface/menus/BMenuItem.h"
#include "platform/interface/menus/BPopUpMenu.h"
#include "toolkit/entry/LibEditEntry.h"

namespace {

struct LetterRange {
    int first;
    int last;
    /// The multiplication or division sign, which lies among the letters.
    int notALetter;
};

constexpr LetterRange kCapitalLetters{0xC0, 0xDD, 0xD7};
constexpr LetterRange kSmallLetters{0xDE, 0xFF, 0xF7};

// Calls KeyDown directly instead of posting, so the caller can inspect the effect as soon as this
// returns.
void SendKey(BView* view, char key) {
    const char bytes[] = {key, '\0'};
    view->KeyDown(bytes, 1);
}

// Returns -1 when the child is no longer there, which TabToNextControl relies on.
int32 IndexOfChild(const BView* parent, const BView* child) {
    for (int32 i = 0; i < parent->CountChildren(); ++i) {
        if (parent->ChildAt(i) == child)
            return i;
    }
    return -1;
}

// Accepts null, so the result of FindControl can be passed straight in.
bool Focus(BView* view) {
    if (view)
        view->MakeFocus(true);
    return view != nullptr;
}

bool IsWithin(const BView* view, const BView* outer) {
    for (; view; view = view->Parent()) {
        if (view == outer)
            return true;
    }
    return false;
}

} // namespace

void LibEditEntry::KeyDown(const char* bytes, int32 numBytes) {
    switch (bytes[0]) {
    case B_FUNCTION_KEY:
        return;
    case B_TAB:
        return LeaveByTab();
    case B_ENTER:
        return Commit();
    case B_ESCAPE:
        return EscapeFromEdit();
    case B_INSERT:
        if (m_popSpecialChars && (Modifiers() & (B_CONTROL_KEY | B_COMMAND_KEY)))
            return PopSpecialChars();
        break;
    default:
        break;
    }
    TypeKey(bytes, numBytes);
}

// Works on a copy because the forced case and CheckChar may change the first byte. Later bytes of
// a multi-byte character pass through untouched. CheckChar is asked even when the entry is
// read-only.
void LibEditEntry::TypeKey(const char* bytes, int32 numBytes) {
    std::string key(bytes, static_cast<size_t>(numBytes));
    key[0] = WithForcedCase(key[0]);
    if (!CheckChar(key[0]) || !IsEditable())
        return;
    // Arrow keys that CheckChar accepts set this as well, so moving the caret counts as an edit.
    m_modified = true;
    BTextView::KeyDown(key.c_str(), numBytes);
    ValueChanged();
}

char LibEditEntry::WithForcedCase(char key) const {
    const int32 caret = CaretOffset();
    switch (m_case) {
    case kCaseUpper:
        return ascii::ToUpper(key);
    case kCaseCapitalizeFirst:
        return caret == 0 ? ascii::ToUpper(key) : key;
    case kCaseCapitalizeWords:
        // After "New " the caret is at 4 and byte 3 is a space, so 'y' becomes 'Y'. Testing for 0
        // first keeps ByteAt from being asked for -1.
        return caret == 0 || ByteAt(caret - 1) == ' ' ? ascii::ToUpper(key) : key;
    case kCaseLower:
        return ascii::ToLower(key);
    default:
        return key;
    }
}

// Validation rewrites the value, so passing through a read-only entry must not run it.
void LibEditEntry::LeaveByTab() {
    if (!IsEditable() || Validate())
        TabToNextControl(this);
    else
        SelectAll();
}

// Validate is called for its rewriting, and its result does not stop the post. It comes first, so
// the window finds the rewritten text.
void LibEditEntry::Commit() {
    if (IsEditable())
        Validate();
    SelectAll();
    PostEditChange();
}

void LibEditEntry::EscapeFromEdit() {
    if (Parent())
        SendKey(Parent(), B_ESCAPE);
}

// Searches the siblings after `from`, then climbs. From B among A, B and C, it tries C, and if
// nothing there takes the focus it continues past C, finds no sibling and moves up to the parent.
bool LibEditEntry::TabToNextControl(BView* from) {
    if (!from)
        return false;
    const int direction = ShiftIsHeld() ? -1 : 1;
    // Fetched before the loop, because a parent's KeyDown may take this entry out of its window.
    BWindow* window = Window();

    while (BView* parent = from->Parent()) {
        if (m_tabToParent) {
            // A table with one editable column ends the edit and begins it again in this entry.
            const uint32 timesFocused = m_timesFocused;
            SendKey(parent, B_TAB);
            // A changed count together with the focus means that the parent began a new edit here,
            // so the Tab is done.
            if (m_timesFocused != timesFocused && IsFocus())
                return true;
            // Or it has sent the focus on beyond itself.
            const BView* focus = window ? window->CurrentFocus() : nullptr;
            if (focus && !IsWithin(focus, parent))
                return true;
        }
        // A parent that ended the edit has removed `from`, and its first child is the next editor.
        const int32 index = IndexOfChild(parent, from);
        BView* sibling = parent->ChildAt(index < 0 ? 0 : index + direction);
        if (sibling && Focus(FindControl(sibling, direction)))
            return true;
        from = sibling ? sibling : parent;
    }
    // `from` is now the top view, so searching it from its near end makes the wrap. This may find
    // the starting entry again.
    return Focus(FindControl(from, direction));
}

// Tests a view before its children in both directions, so a navigable container wins over what it
// holds.
BView* LibEditEntry::FindControl(BView* view, int direction) {
    if (!view->IsHidden() && (view->Flags() & B_NAVIGABLE))
        return view;
    const int32 count = view->CountChildren();
    for (int32 i = 0; i < count; ++i) {
        if (BView* found = FindControl(view->ChildAt(direction < 0 ? count - 1 - i : i), direction))
            return found;
    }
    return nullptr;
}

void LibEditEntry::PopSpecialChars() {
    if (!IsEditable())
        return;
    BPopUpMenu menu("menu");
    menu.SetFont(be_plain_font);
    const LetterRange& letters = ShiftIsHeld() ? kCapitalLetters : kSmallLetters;
    for (int code = letters.first; code <= letters.last; ++code) {
        if (code != letters.notALetter)
            AddUnicodeItem(&menu, code);
    }

    // A dismissed menu gives null and leaves the text alone. The item belongs to the menu, so its
    // label is used while the menu is still in scope.
    if (const BMenuItem* item = menu.Go(ConvertToScreen(Bounds().LeftBottom()), false, true)) {
        Delete();
        Insert(item->Label());
        ScrollToSelection();
    }
}

// In UTF-8 these letters are 0xC3 and a second byte that is 0x40 below the code: 0xE9 gives 0xC3
// 0xA9. This holds just for 0xC0 to 0xFF.
void AddUnicodeItem(BPopUpMenu* menu, int code) {
    const char label[] = {'\xC3', static_cast<char>(code - 0x40), '\0'};
    menu->AddItem(new BMenuItem(label, nullptr));
}
