#pragma once

#include "platform/interface/text/BTextView.h"
#include "toolkit/entry/FormattedCase.h"

class BPopUpMenu;
class LibEditFrame;

/// A one-line text field, and the base of the fields for dates, times, numbers and choices.
///
/// It posts its edit command to its window on Enter, and when it loses the focus after a key was
/// accepted and the text is valid. Escape goes to the parent view.
class LibEditEntry : public BTextView {
public:
    static constexpr float kDefaultInset = 2;

    LibEditEntry(BRect frame, const char* name, uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP,
                 float rightInset = kDefaultInset);
    /// 16 high.
    LibEditEntry(BPoint leftTop, float width, const char* name,
                 uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP,
                 float rightInset = kDefaultInset);

    /// 0 posts nothing.
    void SetEditCommand(uint32 command) { m_editCommand = command; }
    void SetCase(FormattedCase letterCase) { m_case = letterCase; }
    void SetSelectAllOnFocus(bool select) { m_selectAllOnFocus = select; }
    /// The parent's `KeyDown` sees a Tab before the focus moves. It may take the entry out of the
    /// window for it, but must not delete it.
    void SetTabToParent(bool toParent) { m_tabToParent = toParent; }
    /// Whether Control+Insert opens the menu of accented letters.
    void SetPopSpeicalChars(bool pop) { m_popSpecialChars = pop; }
    /// Called by the frame that takes this entry in.
    void SetParent(LibEditFrame* frame) { m_editFrame = frame; }
    void SetFontSize(float size);
    /// The limit counts bytes, not characters. The text rectangle grows to hold that many of
    /// `widest`, and never shrinks.
    void SetMaxChars(int32 count, char widest = 'W');

    void DisallowNumbers();
    /// The letters A to Z in both cases.
    void DisallowCharacters();
    /// Punctuation and the space.
    void DisallowAllSymbols();

    void PostEditChange();
    /// True when there is text other than white space. Otherwise `warn` tells the user that the
    /// field is required and gives it the focus.
    bool CheckEmpty(bool warn);
    /// Focuses the navigable view after `from`, or before it while Shift is held, wrapping around
    /// within the top-level view.
    bool TabToNextControl(BView* from);
    /// The first visible navigable view of this tree; the last for a negative direction.
    static BView* FindControl(BView* view, int direction);
    void EscapeFromEdit();
    void PopSpecialChars();
    void RefreshFrame();

    void AttachedToWindow() override {}
    void FrameResized(float width, float height) override;
    void KeyDown(const char* bytes, int32 numBytes) override;
    void MakeFocus(bool focused = true) override;
    /// These do not count, and act on the frame when there is one.
    void Show() override;
    void Hide() override;

    /// Whether a key is accepted, by its first byte, which may be changed. Editing and arrow keys
    /// come here too.
    virtual bool CheckChar(char& key) { return true; }
    /// After an accepted key, a cut, a paste or an undo; never for text that the program sets.
    virtual void ValueChanged() {}
    virtual void SetEditable(bool editable);
    /// Whether the text is acceptable. A subclass may rewrite it.
    virtual bool Validate() { return true; }

protected:
    /// The frame of an entry that is made from a point.
    static BRect FrameAt(BPoint leftTop, float width);

    void EditedByCommand() override;

    bool ShiftIsHeld() const { return Modifiers() & B_SHIFT_KEY; }
    int32 CaretOffset() const;
    bool Contains(char character) const;

private:
    void DisallowWhere(bool (*matches)(char));
    void TypeKey(const char* bytes, int32 numBytes);
    char WithForcedCase(char key) const;
    void LeaveByTab();
    void Commit();

    LibEditFrame* m_editFrame = nullptr;
    bool m_shown = true;
    uint32 m_editCommand = 0;
    bool m_modified = false;
    uint32 m_timesFocused = 0;
    bool m_tabToParent = false;
    bool m_selectAllOnFocus = false;
    bool m_popSpecialChars = true;
    FormattedCase m_case = kCaseAsTyped;
};

/// Appends an item labelled with a letter from U+00C0 to U+00FF.
void AddUnicodeItem(BPopUpMenu* menu, int code);
