#pragma once

#include "toolkit/entry/LibEditEntry.h"

class LibStringList;

/// Handed straight to the parent's `MessageReceived` before a list entry drops its list, which
/// takes the activation from the entry's window.
inline constexpr uint32 MSG_LIST_WILL_COVER = 'rccv';

/// An entry that completes what is typed from a list of choices, drops that list for the Down
/// arrow, and adds new values to it.
class LibEditListEntry : public LibEditEntry {
public:
    LibEditListEntry(BRect frame, const char* name,
                     uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP);
    LibEditListEntry(BPoint leftTop, float width, const char* name,
                     uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP);

    /// Every list entry holds this lock, which must be recursive, while it reads or extends its
    /// choices. The application installs the store lock before it opens a window. `unlock` is
    /// called only after `lock` gave true.
    static void SetItemsLock(bool (*lock)(), void (*unlock)());

    /// Appends a text that is neither empty nor there already, under that lock.
    static void AddChoice(LibStringList& items, const char* text);

    /// Borrowed, and may be null.
    void SetItems(LibStringList* items) { m_items = items; }
    void SetPopOnFocus(bool pop) { m_popOnFocus = pop; }
    void PopList();
    /// Whether a choice was taken from the list since `ForgetChoice`, even the one shown already.
    bool IsChosen() const { return m_chosen; }
    void ForgetChoice() { m_chosen = false; }

    bool CheckChar(char& key) override;
    void ValueChanged() override;
    /// Adds the text to the choices when it is new. Always true.
    bool Validate() override;
    void MakeFocus(bool focused = true) override;
    void MessageReceived(BMessage* message) override;

protected:
    void EditedByCommand() override;

private:
    LibStringList CopyOfItems() const;
    BRect ListFrame() const;
    void TakeChoice(const BMessage& message);

    bool m_typed = true;
    LibStringList* m_items = nullptr;
    bool m_popOnFocus = false;
    bool m_chosen = false;
};
