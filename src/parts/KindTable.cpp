/*
 * Holds what the tables of numbers and addresses share: the default mark, clearing and swapping of
 * texts, and the context menu. A derived table describes itself through `Traits` and fills the
 * swap menu. `ProcessPopupMenu` carries out editing, clearing and swapping itself, and posts the
 * other commands to the window.
 */
#include "parts/KindTable.h"

#include "platform/interface/BWindow.h"
#include "platform/interface/menus/BMenuItem.h"
#include "platform/interface/menus/BPopUpMenu.h"
#include "toolkit/Colors.h"

namespace {

// These share a switch with the commands from the traits, which must therefore have other values.
enum MenuChoice : uint32 { kEdit = 1, kClear, kSwap };

constexpr float kFontSize = 10;

} // namespace

// The base wants somewhere to put its container, which it also remembers itself.
KindTable::KindTable(BRect frame, const char* name, const Traits& traits, LibScrollView* container)
    : TableListView(frame, &container, name, B_FOLLOW_ALL_SIDES, B_WILL_DRAW | B_FRAME_EVENTS,
                    B_SINGLE_SELECTION_LIST, traits.outline, false, true),
      m_traits(traits) {}

KindTable::KindTable(BRect frame, const char* name, uint32 selectionCommand, const Traits& traits)
    : KindTable(frame, name, traits, nullptr) {
    SetFontSize(kFontSize);
    SetSelectionMessage(new BMessage(selectionCommand));
}

TableListItem* KindTable::SelectedKind() const {
    TableListItem* row = ItemAt(CurrentSelection());
    return row && row->IsSelectable() ? row : nullptr;
}

bool KindTable::IsDefault(const TableListItem& row) {
    return row.FontColor() == Q_BLUE_COLOR;
}

void KindTable::MarkDefault(TableListItem& row, bool isDefault) {
    // The colour is the only record of the default, so colouring a row for another reason would
    // change which one is the default.
    row.SetFontColor(isDefault ? Q_BLUE_COLOR : Q_BLACK_COLOR);
    InvalidateItem(IndexOf(&row));
}

// The default mark stays, so what is typed into the row next is the default again.
void KindTable::ClearValues(TableListItem& row) {
    for (const char* column : m_traits.valueColumns)
        row.SetString(column, "");
    InvalidateItem(IndexOf(&row));
}

// Only the texts change places. Labels and default marks stay with their rows, so swapping with
// the default row makes the other text the default.
void KindTable::SwapValues(TableListItem& first, TableListItem& second) {
    for (const char* column : m_traits.valueColumns) {
        // A copy, since the next line overwrites the cell that it came from.
        const LibString text = first.CellAt(column).Text();
        first.SetString(column, second.CellAt(column).Text());
        second.SetString(column, text);
    }
    Invalidate();
}

BMenuItem* KindTable::NewSwapItem(const char* label, const TableListItem& row) const {
    // By position, since the addresses of a contact all have the uid 0.
    auto* message = new BMessage(kSwap);
    message->AddInt32("row", IndexOf(&row));
    auto* item = new BMenuItem(label, message);
    // The selected row is the one being swapped, so it cannot be its own partner.
    item->SetEnabled(!row.IsSelected());
    return item;
}

void KindTable::ProcessPopupMenu(const BPoint& where) {
    // An open editor would write its text over what the choice does to its cell.
    ClearCurrentEdit(true);
    TableListItem* row = SelectedKind();

    BPopUpMenu menu("popup", false, false);
    menu.AddItem(new BMenuItem("Edit", new BMessage(kEdit)));
    menu.AddItem(new BMenuItem("Clear", new BMessage(kClear)));
    menu.AddItem(new BMenuItem("Make Default", new BMessage(m_traits.makeDefaultCommand)));
    menu.AddItem(new BMenuItem(m_traits.actionLabel, new BMessage(m_traits.actionCommand)));
    auto* swapMenu = new BMenu("Swap With");
    FillSwapMenu(*swapMenu);
    menu.AddItem(swapMenu);
    // Without a usable row the menu still opens, but with everything greyed out.
    for (int32 index = 0; index < menu.CountItems(); ++index)
        menu.ItemAt(index)->SetEnabled(row != nullptr);

    // Waits for the choice and returns the item without sending its message. The item belongs to
    // `menu`, so it is good only until this method ends.
    const BMenuItem* chosen = menu.Go(ConvertToScreen(where));
    // The message is null when the item has none, as with the one that opens the swap menu.
    if (!row || !chosen || !chosen->Message())
        return;
    switch (const BMessage& choice = *chosen->Message(); choice.what) {
    case kEdit:
        // Needs at least one value column; the first is the one edited.
        EditCell(m_traits.valueColumns.front(), row);
        break;
    case kClear:
        ClearValues(*row);
        break;
    case kSwap:
        if (TableListItem* other = ItemAt(choice.FindInt32("row")))
            SwapValues(*row, *other);
        break;
    default:
        // Carries the command but no row, so whoever handles it has to go by the selection, as
        // `EmailTable::SetSelectedAsDefault` does.
        Window()->PostMessage(choice.what);
    }
}
