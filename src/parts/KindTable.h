#pragma once

#include <span>

#include "toolkit/table/TableListView.h"

class BMenu;
class BMenuItem;

/// A table with a row for each kind of number or address, into which the user types the contact's.
/// A default is marked by the colour of its row, and nowhere else.
class KindTable : public TableListView {
public:
    /// Offers Edit, Clear, Make Default, the table's own action, and Swap With.
    void ProcessPopupMenu(const BPoint& where) override;

protected:
    struct Traits {
        bool outline;
        /// The columns that hold the contact's texts, the main one first.
        std::span<const char* const> valueColumns;
        uint32 makeDefaultCommand;
        const char* actionLabel;
        uint32 actionCommand;
    };

    static constexpr float kRowHeight = 10;

    /// Add `Container()` to the window, not the table.
    KindTable(BRect frame, const char* name, uint32 selectionCommand, const Traits& traits);

    /// Null when no row or a heading is selected.
    TableListItem* SelectedKind() const;
    static bool IsDefault(const TableListItem& row);
    void MarkDefault(TableListItem& row, bool isDefault);
    void ClearValues(TableListItem& row);

    /// Adds a `NewSwapItem` for each kind.
    virtual void FillSwapMenu(BMenu& menu) const = 0;
    BMenuItem* NewSwapItem(const char* label, const TableListItem& row) const;

private:
    KindTable(BRect frame, const char* name, const Traits& traits, LibScrollView* container);

    void SwapValues(TableListItem& first, TableListItem& second);

    const Traits m_traits;
};
