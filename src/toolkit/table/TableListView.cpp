/*
 * Builds a table together with its header and scroll container, takes it down again, and handles
 * its messages, drops and scrolling. The constructor makes the header first, because the
 * container's layout is measured from it, and lays out the columns last. During a drag, MouseMoved
 * decides whether the table is a drop target, Draw shows that as a frame, and AcceptDrop passes
 * the dropped message on to the surroundings.
 */
#include "toolkit/table/TableListView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/interface/BBitmap.h"
#include "platform/interface/BWindow.h"
#include "platform/interface/Theme.h"
#include "toolkit/Colors.h"
#include "toolkit/entry/LibEditListEntry.h"
#include "toolkit/table/TableArrows.h"
#include "toolkit/table/TableColumnLabelView.h"
#include "toolkit/table/TableDropHandler.h"
#include "toolkit/table/TablePromptBoolColumn.h"
#include "toolkit/widgets/lists/AddOnMenuProxy.h"
#include "toolkit/widgets/lists/LibScrollView.h"

namespace {

constexpr float kHeaderFontSize = 10;

BFont HeaderFont() {
    BFont font(be_plain_font);
    font.SetSize(kHeaderFontSize);
    return font;
}

float HeaderHeight() {
    font_height height;
    HeaderFont().GetHeight(&height);
    // Each part is rounded up by itself, which keeps the height whole: an ascent of 9.3 and a
    // descent of 2.4 give 10 + 3 + 4 = 17.
    return std::ceil(height.ascent) + std::ceil(height.descent) + 4;
}

} // namespace

TableListView::TableListView(BRect frame, LibScrollView** container, const char* name,
                             uint32 resizingMode, uint32 flags, list_view_type type,
                             bool hierarchical, bool horizontal, bool vertical, bool corner,
                             border_style border, int horizontalStrip, int verticalStrip,
                             bool columnsMenu, int32 options)
    // Every table takes the keyboard, so that Tab reaches the cells that are typed in.
    : BListView(frame, name, type, B_FOLLOW_ALL_SIDES, flags | B_NAVIGABLE),
      m_hierarchical(hierarchical), m_arrows{MakeTableArrow(false), MakeTableArrow(true)},
      m_selectColor(Q_GREY_COLOR), m_horzGridColor(Q_GREY_COLOR), m_options(options) {
    const BFont font = HeaderFont();
    // The list view already has the full frame, so this copy can be cut down to serve the header.
    frame.bottom = frame.top + HeaderHeight();
    m_header = new TableColumnLabelView(frame, this, &font);
    CreateContainer(resizingMode, flags, horizontal, vertical, corner, border, horizontalStrip,
                    verticalStrip);
    if (columnsMenu)
        CreateColumnsMenu(border);
    if (container)
        *container = m_container;
    ColumnsChanged();
}

TableListView::~TableListView() {
    // The header and the container may be gone already, so nothing here lays out or scrolls.
    if (m_editColumn)
        RemoveChild(m_editColumn->EditView());
    // The columns are destroyed with m_columns after this body, and by then none may point back to
    // the table.
    for (const auto& column : m_columns)
        column->SetParent(nullptr);
    m_rowsByUid.ForEach([](int32, TableListItem* row) {
        // Without this the row's destructor would call ForgetDeletedRow in the middle of the walk.
        row->m_held = false;
        delete row;
    });
}

void TableListView::CreateContainer(uint32 resizingMode, uint32 flags, bool horizontal,
                                    bool vertical, bool corner, border_style border,
                                    int horizontalStrip, int verticalStrip) {
    // A frame covers one pixel more than its height, so a header of height 17 takes 18.
    const float headerRoom = m_header->Frame().Height() + 1;
    // The keyboard is for the table, which lies inside.
    m_container = new LibScrollView("scroll_view", this, resizingMode, flags & ~B_NAVIGABLE,
                                    horizontal, vertical, corner, horizontalStrip,
                                    std::max(static_cast<int>(headerRoom), verticalStrip), border);
    // Has to precede the resize and move below, since the header takes the place where the table's
    // top is now. With a room of 18, a table from 0 to 200 then runs from 18 to 200, its bottom
    // edge unchanged.
    m_header->MoveTo(Frame().LeftTop());
    m_container->AddChild(m_header, this);
    ResizeBy(0, -headerRoom);
    MoveBy(0, headerRoom);
}

void TableListView::CreateColumnsMenu(border_style border) {
    const BRect frame = border == B_FANCY_BORDER ? BRect(2, 3, 12, 12) : BRect(4, 3, 14, 10);
    m_columnsMenu = new AddOnMenuProxy("columns", frame, kColumnsMenuChoice, this, false, false,
                                       kHeaderFontSize);
    m_container->AddOnProxy(m_columnsMenu, LibScrollView::kVerticalStrip);
}

void TableListView::MessageReceived(BMessage* message) {
    // Tested first because a dropped message can carry any code, even one that is handled below.
    if (message->WasDropped())
        AcceptDrop(message);
    else if (message->what == kColumnsMenuChoice)
        ExtractColumn(message->FindString("item"), !message->FindBool("marked"));
    else if (message->what == MSG_LIST_WILL_COVER)
        RevealEdit();
    else if (message->what != TablePromptBoolColumn::kToggled)
        BListView::MessageReceived(message);
    else if (m_editColumn && m_editColumn->GetEditValue(m_editRow))
        NotifyInCellEdit();
}

void TableListView::Draw(BRect updateRect) {
    BListView::Draw(updateRect);
    if (m_dropTarget) {
        const SavedGraphicsState saved(this);
        SetHighColor(ui_color(B_KEYBOARD_NAVIGATION_COLOR));
        StrokeRect(Bounds());
    }
}

void TableListView::MouseMoved(BPoint, uint32 transit, const BMessage* dragged) {
    if (!dragged || transit == B_EXITED_VIEW)
        ShowDropTarget(false);
    else if (m_dropHandler && !m_dropTarget)
        ShowDropTarget(m_dropHandler->IsAllowed(dragged));
}

void TableListView::FrameResized(float width, float height) {
    UpdateColumnSizesDataRectSizeScrollBars(true);
    BListView::FrameResized(width, height);
}

void TableListView::ScrollTo(BPoint where) {
    BListView::ScrollTo(where);
    // Reads the position that the table really reached, and follows it sideways only, so the
    // labels stay at the top.
    m_header->ScrollTo(Bounds().left, 0);
}

void TableListView::Post(const BMessage& message) const {
    if (Window())
        Window()->PostMessage(&message);
}

void TableListView::AcceptDrop(BMessage* message) {
    ShowDropTarget(false);
    if (!m_dropHandler || !m_dropHandler->IsAllowed(message))
        return;
    // The code changes only after the handler has seen the message as it was dropped. Delivery is
    // a direct call, to the container's parent if there is one and otherwise to the window.
    message->what = MSG_TABLE_DROPPED;
    if (BView* parent = m_container->Parent())
        parent->MessageReceived(message);
    else if (Window())
        Window()->MessageReceived(message);
}

void TableListView::ShowDropTarget(bool show) {
    // Redraws only on a change, as MouseMoved also asks for false at every move without a drag.
    if (std::exchange(m_dropTarget, show) != show)
        Invalidate();
}
