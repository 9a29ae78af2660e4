#pragma once

#include "platform/interface/BView.h"

#include <bitset>
#include <memory>
#include <string>

class BClipboard;
class BScrollView;
class StyledText;
class TextHistory;
class TextLayout;

/// Shows and edits UTF-8 text. Offsets count bytes and are moved back to the start of a character.
/// Works in full without a window, and needs neither `AttachedToWindow` nor `MouseMoved` to be
/// passed on by a subclass.
class BTextView : public BView {
public:
    BTextView(BRect frame, const char* name, BRect textRect,
              uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP, uint32 flags = B_WILL_DRAW);
    BTextView(BRect frame, const char* name, BRect textRect, const BFont* font,
              const rgb_color* color, uint32 resizingMode, uint32 flags);
    ~BTextView() override;

    /// Never cut or filtered. Puts the caret at the start and forgets what could be undone.
    void SetText(const char* text);
    void SetText(const char* text, int32 length);
    /// At the start of the selection, which moves along.
    void Insert(const char* text);
    void Insert(const char* text, int32 length);
    void Insert(int32 offset, const char* text, int32 length);
    /// Deletes the selection.
    void Delete();
    void Delete(int32 start, int32 end);

    const char* Text() const;
    int32 TextLength() const;
    /// 0 outside the text.
    uint8 ByteAt(int32 offset) const;

    virtual void Select(int32 start, int32 end);
    void SelectAll();
    void GetSelection(int32* start, int32* end) const;
    void FindWord(int32 offset, int32* start, int32* end) const;

    virtual void Cut(BClipboard* clipboard);
    virtual void Copy(BClipboard* clipboard);
    /// Pasted text is filtered and limited like typed text.
    virtual void Paste(BClipboard* clipboard);
    void Undo();
    void Redo();

    /// Applies to the whole text, or to the selection and what is typed next in a stylable view.
    /// A null font or colour leaves that as it is; `mode` names the font's properties to take.
    void SetFontAndColor(const BFont* font, uint32 mode = B_FONT_ALL,
                         const rgb_color* color = nullptr);
    void SetFontAndColor(int32 start, int32 end, const BFont* font, uint32 mode = B_FONT_ALL,
                         const rgb_color* color = nullptr);
    void GetFontAndColor(int32 offset, BFont* font, rgb_color* color = nullptr) const;
    void SetStylable(bool stylable);
    bool IsStylable() const { return m_stylable; }

    void SetTextRect(BRect rect);
    BRect TextRect() const { return m_textRect; }
    /// Without wrapping the view is a one-line field: the user cannot enter tabs or line breaks.
    void SetWordWrap(bool wrap);
    bool DoesWordWrap() const { return m_wrap; }
    void SetAlignment(alignment align);
    alignment Alignment() const { return m_alignment; }

    int32 CountLines() const;
    int32 LineAt(int32 offset) const;
    float LineWidth(int32 line = 0) const;
    float LineHeight(int32 line = 0) const;
    /// Of the lines `first` to `last`, both included.
    float TextHeight(int32 first, int32 last) const;
    int32 OffsetAt(BPoint where) const;
    /// The top of the caret at this offset.
    BPoint PointAt(int32 offset, float* height = nullptr) const;
    void ScrollToOffset(int32 offset);
    void ScrollToSelection();

    void MakeEditable(bool editable = true);
    bool IsEditable() const { return m_editable; }
    void MakeSelectable(bool selectable = true);
    bool IsSelectable() const { return m_selectable; }
    /// These three limit what the user enters, never what the program sets.
    void SetMaxBytes(int32 maxBytes) { m_maxBytes = maxBytes; }
    void DisallowChar(uint32 character);
    void AllowChar(uint32 character);
    int32 MaxBytes() const { return m_maxBytes; }

    void AttachedToWindow() override;
    void Draw(BRect updateRect) override;
    void FrameResized(float width, float height) override;
    void KeyDown(const char* bytes, int32 numBytes) override;
    void MakeFocus(bool focused = true) override;
    void MessageReceived(BMessage* message) override;
    void MouseDown(BPoint where) override;
    bool TakesEnterKey() const override { return m_editable && m_wrap; }
    bool WantsTextCursor() const override { return m_editable || m_selectable; }
    void TargetedByScrollView(BScrollView* scrollView) override;
    void WindowActivated(bool active) override;

protected:
    /// The user changed the text by a shortcut or a drop, neither of which passes `KeyDown`.
    virtual void EditedByCommand() {}
    /// Those of the event at hand, which may have been let go by now.
    uint32 Modifiers() const;

private:
    bool RunCommand(const BMessage& message);
    int32 SelectionStart() const;
    int32 SelectionEnd() const;
    void SetSelection(int32 anchor, int32 caret);
    void Replace(int32 start, int32 end, const std::string& text);
    void Edit(int32 start, int32 end, const std::string& text, bool typed);
    void Enter(const std::string& text, bool typed);
    std::string Admit(const std::string& text) const;
    void Erase(bool forward, bool wholeWord);
    void Navigate(char key, uint32 modifierKeys);
    int32 OffsetAfterKey(char key, bool byWord);
    int32 OffsetAbove(float distance);
    void TrackSelection(BPoint where, int32 clicks);
    void AcceptDrop(const BMessage& message);

    const TextLayout& Lines() const;
    BPoint TextOrigin() const;
    float LineLeft(int32 line) const;
    void DrawLine(int32 line);
    void DrawSelection(int32 line);
    void LayoutChanged();
    float ScrollRange() const;
    void UpdateScrollBar();

    std::unique_ptr<StyledText> m_text;
    std::unique_ptr<TextLayout> m_layout;
    std::unique_ptr<TextHistory> m_history;
    BScrollView* m_scrollView = nullptr;
    BRect m_textRect;
    int32 m_anchor = 0;
    int32 m_caret = 0;
    /// The column that the caret keeps while it moves up and down; negative when there is none.
    float m_goalX = -1;
    int32 m_maxBytes = INT32_MAX;
    std::bitset<256> m_disallowed;
    alignment m_alignment = B_ALIGN_LEFT;
    bool m_wrap = true;
    bool m_editable = true;
    bool m_selectable = true;
    bool m_stylable = false;
};
