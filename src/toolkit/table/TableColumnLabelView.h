#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/interface/BView.h"

class LibWatchMouse;
class TableColumn;
class TableListView;

/// The header of a table, where the user sorts, resizes, moves and hides its columns.
class TableColumnLabelView : public BView {
public:
    TableColumnLabelView(BRect frame, TableListView* table, const BFont* font);
    ~TableColumnLabelView() override;

    /// The shown column at the point's x and its display position; null when there is none.
    TableColumn* Find(const BPoint& point, int32& position) const;
    /// By display position; null outside the list.
    TableColumn* ColumnAt(int32 position) const;
    /// Null drops whatever the user is doing with a column.
    void SetColumnClicked(TableColumn* column);
    void UpdateDragGroups();
    void InvalidateColumn(const TableColumn& column);

    void MessageReceived(BMessage* message) override;
    void Draw(BRect updateRect) override;
    void MouseDown(BPoint where) override;
    void MouseUp(BPoint where) override;
    void MouseMoved(BPoint where, uint32 transit, const BMessage* dragged) override;

private:
    enum class Gesture { None, Pressed, Resizing, Dragging, DraggingOut };

    /// A run of columns that move together.
    struct DragGroup {
        /// Display positions.
        int32 first = 0;
        int32 last = 0;
        float left = -1;
        float right = -1;
        bool shown = false;
        /// The flags that any member has, and those that all have.
        uint32 anyFlags = 0;
        uint32 allFlags = ~0u;
    };

    /// A group that the dragged one changes places with when the pointer passes `snap`.
    struct Neighbour {
        int32 group;
        float snap;
    };

    // TableColumnLabelView.cpp
    bool IsJoinedToNext(int32 position) const;
    void DrawLabelCell(TableColumn& column, bool joinedLeft, bool joinedRight);
    void DrawFiller(float left);
    void DrawBevel(BRect cell, bool leftEdge, bool rightEdge);

    // TableColumnLabelViewMouse.cpp
    TableColumn* ColumnUnder(BPoint point) const;
    bool IsOnEdge(BPoint point) const;
    TableColumn* ResizableColumnAt(BPoint point) const;
    void ShowResizeCursor(bool show);
    void Track(const BMessage& report);
    void Follow(BPoint where);
    void Release(BPoint where, uint32 modifiers);
    void SortByClick(const TableColumn& column, uint32 modifiers);
    void ProcessPopupMenu(const BPoint& where);

    // TableColumnLabelViewDragging.cpp
    void SetSnapMinMax();
    void DragTo(float x);
    void ShiftDragGroup(int32 position);
    void InvalidateDragRect();
    void BeginDragOut();

    TableListView* m_table;
    float m_baseline;
    std::unique_ptr<LibWatchMouse> m_watcher;
    bool m_resizeCursor = false;

    Gesture m_gesture = Gesture::None;
    /// Null exactly when there is no gesture.
    TableColumn* m_clicked = nullptr;
    BPoint m_pressPoint;
    /// From the column's end, or the dragged group's left, to the press.
    float m_grabOffset = 0;

    std::vector<DragGroup> m_groups;
    int32 m_draggedGroup = 0;
    std::optional<Neighbour> m_leftNeighbour;
    std::optional<Neighbour> m_rightNeighbour;
    BRect m_dragOutline;
};
