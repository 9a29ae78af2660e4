#pragma once

#include "platform/support/BRect.h"
#include "printing/content/PageCell.h"

class BMenu;
class BMenuItem;
class BMessage;
class BView;

/// What is printed in one cell of a page. As a rectangle it is the item's place in the editor.
class PageContentItem : public BRect {
public:
    /// These numbers are stored in templates.
    enum ItemKind : int32 {
        kBanner = 1,
        kMonthly,
        kWeekly,
        kDaily,
        kEventList,
        kTodo,
        kContactList,
        kContact,
        kNotes,
    };

    enum Handle { kNoHandle, kTopHandle, kBottomHandle, kLeftHandle, kRightHandle };

    static constexpr char kKindKey[] = "type";

    explicit PageContentItem(int32 kind) : m_kind(kind) {}
    virtual ~PageContentItem() = default;

    virtual void Archive(BMessage& archive) const;
    /// Missing fields read as 0 or false.
    virtual void Restore(const BMessage& archive);
    virtual const char* Name() const;
    virtual void Draw(BView* view) const;
    virtual void DrawLabel(BView* view, const char* label) const;
    virtual void AddPropertyItems(BMenu* menu) const {}
    /// Applies the entry if it is one of the item's own. True when the editor must redraw.
    virtual bool CheckPropertyItems(BMenuItem* chosen) { return false; }
    virtual void PrintToStream() const;

    int32 Kind() const { return m_kind; }
    const PageCell& Cell() const { return m_cell; }
    void SetCell(const PageCell& cell) { m_cell = cell; }
    void SetRect(BRect rect) { BRect::operator=(rect); }
    bool IsSelected() const { return m_selected; }
    void SetSelected(bool selected) { m_selected = selected; }

    BRect HandleRect(int handle) const;
    /// Handles answer whether or not the item is selected.
    int HandleSelected(BPoint where) const;

    /// The order of items is that of their insertion.
    bool operator>(const PageContentItem&) const { return false; }

protected:
    /// On a patch of white, since black is lost among the dots of the darker kinds.
    static void DrawLabelAt(BView* view, const char* label, BPoint start);
    static void AddToggle(BMenu* menu, const char* label, bool on);
    /// Inverts `flag`, and is true, when `chosen` has this label.
    static bool Toggle(const BMenuItem* chosen, const char* label, bool& flag);

private:
    int32 m_kind;
    bool m_selected = false;
    PageCell m_cell;
};
