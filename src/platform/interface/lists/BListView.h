#pragma once

#include <functional>
#include <memory>

#include "platform/app/BInvoker.h"
#include "platform/interface/BView.h"
#include "platform/interface/lists/BListItem.h"

class BList;
class RowSequence;

enum list_view_type { B_SINGLE_SELECTION_LIST, B_MULTIPLE_SELECTION_LIST };

/// A column of items, none of which it owns. Without a target it posts to its window.
/// No operation on one row takes time in proportion to the number of rows.
class BListView : public BView, public BInvoker {
public:
    BListView(BRect frame, const char* name, list_view_type type = B_SINGLE_SELECTION_LIST,
              uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP,
              uint32 flags = B_WILL_DRAW | B_FRAME_EVENTS | B_NAVIGABLE);
    ~BListView() override;

    // None of these calls another of them, so each can be overridden by itself.
    // An item that is in a list already is refused.
    virtual bool AddItem(BListItem* item);
    virtual bool AddItem(BListItem* item, int32 index);
    virtual bool AddList(BList* items);
    virtual bool AddList(BList* items, int32 index);
    virtual bool RemoveItem(BListItem* item);
    virtual BListItem* RemoveItem(int32 index);
    virtual bool RemoveItems(int32 index, int32 count);
    /// Calls `SelectionChanged` when rows were selected, but posts nothing.
    virtual void MakeEmpty();
    /// Measures the items and makes their rows ahead of an `AddList` of exactly these and those
    /// prepared before them, in that order, which then takes them all in at once. Until then they
    /// are in no list. Adding any others, or a change of the font or the width, forgets them;
    /// emptying the list keeps them.
    void PrepareList(BList* items);
    /// Lets go of the rows made for the prepared items, as when they will not be added after all.
    void ForgetPreparedList();

    int32 CountItems() const;
    bool IsEmpty() const { return CountItems() == 0; }
    BListItem* ItemAt(int32 index) const;
    BListItem* FirstItem() const { return ItemAt(0); }
    BListItem* LastItem() const { return ItemAt(CountItems() - 1); }
    int32 IndexOf(const BListItem* item) const;
    int32 IndexOf(BPoint point) const;
    bool HasItem(const BListItem* item) const { return IndexOf(item) >= 0; }
    /// Invalid when there is no such row.
    BRect ItemFrame(int32 index) const;
    /// The pixels that all rows cover together.
    float ContentHeight() const;
    void InvalidateItem(int32 index);

    // The selection stays with the items when they move. Items that compare equal keep their order.
    bool MoveItem(int32 from, int32 to);
    void SortItems(int (*compare)(BListItem**, BListItem**));
    void SortItems(const std::function<bool(BListItem*, BListItem*)>& less);
    /// Puts the rows into this order. False unless these are exactly the list's items.
    bool ReorderItems(BListItem* const* items, int32 count);

    // A change of the selection calls `SelectionChanged` at once and posts the selection message.
    /// Without `extend`, an index that has no row leaves nothing selected.
    void Select(int32 index, bool extend = false);
    void Select(int32 from, int32 to, bool extend = false);
    void Deselect(int32 index);
    void DeselectAll();
    /// The index of the nth selected row, or -1.
    int32 CurrentSelection(int32 nth = 0) const;
    int32 CountSelected() const;
    bool IsItemSelected(int32 index) const;
    void ScrollToSelection();
    void SetListType(list_view_type type);
    list_view_type ListType() const { return m_type; }

    // The list takes the messages over.
    void SetSelectionMessage(BMessage* message);
    BMessage* SelectionMessage() const { return m_selectionMessage.get(); }
    /// Posted on a double click or Enter.
    void SetInvocationMessage(BMessage* message) { SetMessage(message); }
    BMessage* InvocationMessage() const { return Message(); }
    /// Posts a copy with "when", "source" and "index", the first selected row or -1.
    status_t Invoke(BMessage* message = nullptr) override;

    virtual void SelectionChanged() {}
    /// Called from `MouseDown` once the pressed row is selected. True when it tracked a drag.
    virtual bool InitiateDrag(BPoint point, int32 index, bool wasSelected) { return false; }

    void TargetedByScrollView(BScrollView* scrollView) override;
    void MessageReceived(BMessage* message) override;
    void Draw(BRect updateRect) override;
    void FrameResized(float width, float height) override;
    void MouseDown(BPoint where) override;
    void KeyDown(const char* bytes, int32 numBytes) override;
    bool TakesEnterKey() const override { return true; }
    void MakeFocus(bool focus = true) override;
    void SetFont(const BFont* font, uint32 mask = B_FONT_ALL) override;

protected:
    virtual void DrawItem(BListItem* item, BRect frame, bool complete = false);
    void ScrollToItem(int32 index);
    /// The row that the arrow keys move on from, or -1.
    int32 LeadIndex() const;

private:
    bool InsertRow(BListItem* item, int32 index);
    bool InsertRows(BList* items, int32 index);
    bool RemoveRows(int32 index, int32 count);
    void RowsChangedFrom(int32 top);
    void MeasureItems();
    void ClearRows();
    void UpdateScrollBar();
    BRect RowFrame(const ListRow* row) const;

    bool SetRowSelected(ListRow* row, bool selected);
    bool DeselectOutside(int32 from, int32 to);
    void AnnounceSelection();
    void SelectFromAnchor(int32 index);
    void SelectByClick(int32 index, uint32 modifiers);
    void MoveSelection(char key);
    int32 RowForKey(char key, int32 current) const;

    std::unique_ptr<RowSequence> m_rows;
    std::unique_ptr<BMessage> m_selectionMessage;
    list_view_type m_type;
    bool m_drawing = false;
    // Where a range made with Shift starts, and the row that the arrow keys move on from.
    ListRow* m_anchor = nullptr;
    ListRow* m_lead = nullptr;
    /// What the prepared items were measured with.
    BFont m_preparedFont;
    float m_preparedWidth = 0;
};
