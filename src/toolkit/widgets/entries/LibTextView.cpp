/*
 * Adds to a text view the reports, menu and file drops that an editable field needs. Keys, menu
 * choices and accepted drops all end in `ModifiedNotify`, which posts to the window once the text
 * has been dealt with. Presses are sorted by button and timing: the menu, a word selection, or the
 * base class. A dragged file is tested in the same way while it hovers and when it is dropped, so
 * the frame appears only for files that would be taken.
 */
#include "toolkit/widgets/entries/LibTextView.h"

#include "foundation/files/LibFile.h"
#include "foundation/xml/xmlTag.h"
#include "platform/interface/BClipboard.h"
#include "platform/interface/BWindow.h"
#include "platform/interface/Theme.h"
#include "platform/interface/menus/BMenuItem.h"
#include "platform/interface/menus/BPopUpMenu.h"
#include "platform/storage/FileContents.h"

#include <algorithm>

namespace {

constexpr float kTextInset = 3;
constexpr const char* kPlainText = "text/plain";
constexpr const char* kCut = "Cut";
constexpr const char* kCopy = "Copy";
constexpr const char* kPaste = "Paste";

bool CanPaste() {
    // If the clipboard can't be locked its content is unknown, so Paste is offered rather than
    // withheld.
    if (!be_clipboard->Lock())
        return true;
    const bool hasText = be_clipboard->Data()->HasData(kPlainText, B_ANY_TYPE);
    be_clipboard->Unlock();
    return hasText;
}

void AddItem(BMenu& menu, const char* label, bool enabled) {
    // Needs no message, since `RunContextMenu` acts on the item that `Go` returns.
    auto* item = new BMenuItem(label, nullptr);
    item->SetEnabled(enabled);
    menu.AddItem(item);
}

// Floats are written with 3 decimals and int32 values as whole numbers; any other field is read as
// a string.
LibString TextOfValue(const BMessage& values, const char* name) {
    constexpr int32 kDecimals = 3;
    LibString text;
    if (values.HasFloat(name))
        text.SetFloat32(values.FindFloat(name), kDecimals);
    else if (values.HasInt32(name))
        text = values.FindInt32(name);
    else
        text = values.FindString(name);
    return text;
}

} // namespace

LibTextView::LibTextView(BRect frame, const char* name, uint32 modifiedCommand, uint32 focusCommand)
    : BTextView(frame, name, frame.OffsetToCopy(B_ORIGIN).InsetByCopy(kTextInset, kTextInset),
                B_FOLLOW_ALL_SIDES, B_WILL_DRAW | B_FRAME_EVENTS),
      m_lastClickTime(system_time()), m_modifiedCommand(modifiedCommand),
      m_focusCommand(focusCommand) {}

void LibTextView::SetFontSize(float size) {
    BFont font = Font();
    font.SetSize(size);
    // The mask limits the change to the size.
    SetFontAndColor(&font, B_FONT_SIZE);
}

void LibTextView::InsertAtCurrent(const LibString& text) {
    int32 start = 0;
    int32 end = 0;
    GetSelection(&start, &end);
    // Once the selection is gone, its start is where the new text belongs. With nothing selected,
    // start and end are both the caret.
    Delete();
    Insert(start, text, text.Length());
    Select(start + text.Length(), start + text.Length());
}

void LibTextView::SetXml(const xmlTag& tag) {
    std::string text(tag.Contents().View());
    // Children's positions count in the tag's bare contents, so each insertion moves the later
    // ones along. In "onetwo" with a "BR" at 3 and a "B" holding "x" at 6, the break goes in at 3
    // and the shift becomes 1, so "x" goes in at 7. This relies on the children coming in order of
    // position.
    size_t shift = 0;
    for (const xmlTag* child : tag.Children()) {
        const size_t position = child->ParentLocation() + shift;
        std::string_view insert;
        if (child->Name() == "BR") {
            insert = "\n";
        } else if (child->Name() == "P") {
            insert = "\n\n";
        } else if (child->Name() == "B") {
            insert = child->Contents().View();
            // The scanner strips the space before a word that ends the page.
            text.resize(std::max(text.size(), position), ' ');
        }
        // Inserting beyond the end would throw, so a later position counts as the end.
        text.insert(std::min(position, text.size()), insert);
        shift += insert.size();
    }
    SetText(text.c_str());
}

void LibTextView::ModifiedNotify() {
    // There is no window to post to until the view is attached.
    if (m_modifiedCommand != 0 && Window())
        Window()->PostMessage(m_modifiedCommand);
}

bool LibTextView::SupportedDropFile(const BMessage* message) {
    entry_ref file;
    if (!message || message->FindRef("refs", &file) != B_OK)
        return false;
    char type[B_MIME_TYPE_LENGTH];
    LibGetMimeType(file, type);
    return std::string_view(type) == kPlainText;
}

void LibTextView::MessageReceived(BMessage* message) {
    // Takes every drop away from the base class, so dropping anything but a plain text file
    // changes nothing.
    if (message->WasDropped())
        TakeDrop(*message);
    else
        BTextView::MessageReceived(message);
}

void LibTextView::MouseDown(BPoint where) {
    // The window's current message tells which buttons are down. Without it, or in a read-only
    // field, the base class handles the press, so there is no context menu either.
    const BMessage* press = Window() ? Window()->CurrentMessage() : nullptr;
    if (!press || !IsEditable()) {
        BTextView::MouseDown(where);
        return;
    }

    const uint32 buttons = press->FindInt32("buttons");
    if (buttons == B_SECONDARY_MOUSE_BUTTON || buttons == B_TERTIARY_MOUSE_BUTTON) {
        // A menu closed without a choice lets the press through to the base class.
        if (RunContextMenu(where))
            ModifiedNotify();
        else
            BTextView::MouseDown(where);
        return;
    }

    bigtime_t clickSpeed = 0;
    get_click_speed(&clickSpeed);
    const bigtime_t now = system_time();
    // Stores this press and compares it with the one before, in microseconds: with a click speed
    // of 500,000, presses 300,000 apart select a word. Presses of the other buttons return earlier
    // and don't count.
    if (now - std::exchange(m_lastClickTime, now) < clickSpeed)
        SelectWordAt(where);
    else
        BTextView::MouseDown(where);
}

void LibTextView::MouseMoved(BPoint, uint32 transit, const BMessage* dragged) {
    if (!dragged || !IsEditable())
        return;
    // Draws straight onto the view, outside `Draw`, so the frame lasts until the `Invalidate` on
    // leaving or dropping. The saved state gives the text its own colour back.
    if (transit == B_ENTERED_VIEW && SupportedDropFile(dragged)) {
        const SavedGraphicsState saved(this);
        SetHighColor(keyboard_navigation_color());
        StrokeRect(Bounds());
    } else if (transit == B_EXITED_VIEW) {
        Invalidate();
    }
}

void LibTextView::KeyDown(const char* bytes, int32 numBytes) {
    // The base class goes first, so that the text has changed before the window hears of it.
    BTextView::KeyDown(bytes, numBytes);
    ModifiedNotify();
}

void LibTextView::FrameResized(float width, float height) {
    const BPoint corner = TextRect().LeftTop();
    SetTextRect(BRect(corner, corner + BPoint(width, height)));
}

void LibTextView::MakeFocus(bool focus) {
    BTextView::MakeFocus(focus);
    if (m_focusCommand == 0 || !Window())
        return;
    BMessage message(m_focusCommand);
    // Sent for both gain and loss of focus; the flag tells them apart.
    message.AddBool("focus", focus);
    Window()->PostMessage(&message);
}

bool LibTextView::RunContextMenu(BPoint where) {
    int32 start = 0;
    int32 end = 0;
    GetSelection(&start, &end);
    BPopUpMenu menu("menu");
    // Cut and Copy need a selection, which exists when start and end differ.
    AddItem(menu, kCut, start != end);
    AddItem(menu, kCopy, start != end);
    AddItem(menu, kPaste, CanPaste());
    if (!m_insertValues.IsEmpty())
        menu.AddSeparatorItem();
    const char* name = nullptr;
    type_code type = 0;
    // `GetInfo` fails after the last field, which ends the loop.
    for (int32 field = 0; m_insertValues.GetInfo(B_ANY_TYPE, field, &name, &type) == B_OK; ++field)
        AddItem(menu, name, true);

    const BMenuItem* choice = menu.Go(ConvertToScreen(where));
    if (!choice)
        return false;
    // The label alone decides what is done, so an insert value named "Cut", "Copy" or "Paste"
    // would run that command instead of inserting its text.
    const LibString label = choice->Label();
    if (label == kCut)
        Cut(be_clipboard);
    else if (label == kCopy)
        Copy(be_clipboard);
    else if (label == kPaste)
        Paste(be_clipboard);
    else
        InsertAtCurrent(TextOfValue(m_insertValues, label));
    return true;
}

void LibTextView::SelectWordAt(BPoint where) {
    // This path skips the base class's handling of the press, so focus must be taken here.
    if (!IsFocus())
        MakeFocus();
    int32 start = 0;
    int32 end = 0;
    FindWord(OffsetAt(where), &start, &end);
    Select(start, end);
}

void LibTextView::TakeDrop(const BMessage& message) {
    // Nothing to repaint on this return: `MouseMoved` makes the same two checks before it draws
    // the frame.
    if (!IsEditable() || !SupportedDropFile(&message))
        return;
    entry_ref file;
    message.FindRef("refs", &file);
    // The file replaces the whole text. If it can't be read, the text stays and no edit is
    // reported.
    if (std::string contents; LoadFile(file.Path(), &contents) == B_OK) {
        SetText(contents.c_str());
        ModifiedNotify();
    }
    // Takes the frame away.
    Invalidate();
}
