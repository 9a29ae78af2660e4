#pragma once

#include "toolkit/table/TableListView.h"

class BControl;
class BMenuItem;
class BPopUpMenu;

// What the lower tabs are built from.

constexpr float kTabFontSize = 10;
constexpr float kTabRowHeight = 10;

/// A flat table with both scroll bars and a columns menu.
class TabTable : public TableListView {
public:
    TabTable(BRect frame, LibScrollView** container, const char* name,
             uint32 resizingMode = B_FOLLOW_ALL_SIDES);

    /// Where a page that has its buttons at the right keeps its table.
    static BRect FrameIn(const BView& page);

    /// Null without a selection.
    TableListItem* SelectedRow() const { return ItemAt(CurrentSelection()); }
    /// Ends a running edit and destroys the rows.
    void Clear();

protected:
    static void AddCommand(BPopUpMenu& menu, const char* label, uint32 command,
                           bool enabled = true);
    /// Posts the command of the chosen item. Returns the item only when it has none.
    BMenuItem* RunMenu(BPopUpMenu& menu, BPoint where);
};

struct TabButton {
    const char* name;
    const char* image;
    const char* tip;
    uint32 command;
};

BControl* AddTabButton(BView& page, BPoint leftTop, const TabButton& button,
                       uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP);
/// Adds a column of buttons at the right of the table, and returns them.
std::vector<BControl*> AddButtonColumn(BView& page, const TabTable& table,
                                       std::initializer_list<TabButton> buttons);
