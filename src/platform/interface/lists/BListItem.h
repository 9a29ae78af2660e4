#pragma once

#include "platform/support/BRect.h"

class BFont;
class BView;
struct ListRow;

/// One row of a list view. It covers its height plus one pixels, and is in one list at a time.
/// An item may be deleted while it is listed, if its row is then removed by index or `MakeEmpty`.
class BListItem {
public:
    explicit BListItem(uint32 outlineLevel = 0, bool expanded = true);
    /// A copy is in no list and not selected.
    BListItem(const BListItem& other);
    /// An item keeps its own place, size and state when it is assigned to.
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): it copies nothing.
    BListItem& operator=(const BListItem&) { return *this; }
    virtual ~BListItem();

    virtual void DrawItem(BView* owner, BRect frame, bool complete = false) = 0;
    /// Sets the item's size. Called when the item is added and when the list's font changes.
    virtual void Update(BView* owner, const BFont* font);

    float Height() const { return m_height; }
    void SetHeight(float height);
    float Width() const { return m_width; }
    void SetWidth(float width) { m_width = width; }

    bool IsSelected() const { return m_selected; }
    /// These two neither redraw nor notify; `BListView::Select` does.
    void Select() { SetSelected(true); }
    void Deselect() { SetSelected(false); }

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled) { m_enabled = enabled; }
    bool IsExpanded() const { return m_expanded; }
    void SetExpanded(bool expanded) { m_expanded = expanded; }
    uint32 OutlineLevel() const { return m_level; }

protected:
    /// For lists that keep an outline of their own. A `BOutlineListView` would not notice.
    void SetOutlineLevel(uint32 level) { m_level = level; }

private:
    friend class BListView;
    friend class BOutlineListView;
    friend struct ListRow;

    void SetSelected(bool selected);
    void UpdateRow();

    ListRow* m_shownRow = nullptr;
    ListRow* m_outlineRow = nullptr;
    float m_width = 0;
    float m_height = 0;
    uint32 m_level;
    bool m_selected = false;
    bool m_enabled = true;
    bool m_expanded;
};
