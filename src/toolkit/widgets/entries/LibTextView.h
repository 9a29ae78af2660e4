#pragma once

#include "platform/interface/text/BTextView.h"

class LibString;
class xmlTag;

/// The multi-line text field. It reports edits and changes of focus to its window, has a context
/// menu, and takes the contents of a dropped text file.
class LibTextView : public BTextView {
public:
    /// `modifiedCommand` follows every key and every other edit by the user; `focusCommand` comes
    /// with "focus" (bool). 0 posts nothing.
    LibTextView(BRect frame, const char* name, uint32 modifiedCommand = 0, uint32 focusCommand = 0);

    /// What the context menu offers to insert: one item for each field, labelled with its name.
    /// The field's first value is a string, a float or an int32.
    BMessage& InsertValues() { return m_insertValues; }

    void SetFontSize(float size);
    /// Replaces the selection, and leaves the caret behind the new text.
    void InsertAtCurrent(const LibString& text);
    /// Shows a help page: "BR" breaks the line, "P" leaves one empty, and "B" keeps its text.
    void SetXml(const xmlTag& tag);
    void ModifiedNotify();
    /// Whether the first of the message's "refs" is a plain text file.
    static bool SupportedDropFile(const BMessage* message);

    void MessageReceived(BMessage* message) override;
    void MouseDown(BPoint where) override;
    void MouseMoved(BPoint where, uint32 transit, const BMessage* dragged) override;
    void KeyDown(const char* bytes, int32 numBytes) override;
    void FrameResized(float width, float height) override;
    void MakeFocus(bool focus = true) override;

protected:
    void EditedByCommand() override { ModifiedNotify(); }

private:
    /// False when nothing was chosen.
    bool RunContextMenu(BPoint where);
    void SelectWordAt(BPoint where);
    void TakeDrop(const BMessage& message);

    bigtime_t m_lastClickTime;
    uint32 m_modifiedCommand;
    uint32 m_focusCommand;
    BMessage m_insertValues;
};
