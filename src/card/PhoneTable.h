#pragma once

#include "model/records/pimPhoneNumberList.h"
#include "parts/KindTable.h"

class SharedPhoneLocaleData;

/// A contact's telephone numbers: a row for each kind, under a heading for each type, and a further
/// row of the kind for each further number of it. Rows under a collapsed heading count like the
/// others. Add `Container()` to the window, not the table.
class PhoneTable : public KindTable {
public:
    static constexpr char kNumberColumn[] = "phone_number";

    /// Its rows are the kinds of telephone of `kinds`.
    PhoneTable(SharedPhoneLocaleData& kinds, BRect frame, const char* name,
               uint32 selectionCommand);

    /// Makes the rows anew from the user's kinds.
    void UpdateLocations(bool keepNumbers);
    /// Replaces all numbers.
    void SetTo(const pimPhoneNumberList& numbers);
    /// Those given to `SetTo` keep their order and what the table does not show of them. A number
    /// without a row for its kind is left out.
    void SetFrom(pimPhoneNumberList& numbers);

    /// Each type has a default of its own.
    void MakeCurrentDefault();
    void MakeAllNonDefault();
    /// Leaves `number` alone without a selection.
    void NumberOfSelection(LibString& number);
    /// Null when there is no such kind.
    TableListItem* RowOfKind(uint32 uid) const;
    /// The row of the in-cell edit that `notice` ('tice') reports; null when none is found.
    TableListItem* EditedRow(const BMessage& notice) const;

private:
    SharedPhoneLocaleData& m_kinds;
    void FillSwapMenu(BMenu& menu) const override;
    std::vector<TableListItem*> KindRows() const;
    /// In the table's order.
    std::vector<TableListItem*> RowsOfKind(uint32 uid) const;
    /// Leaves one row for each kind.
    void RemoveFurtherRows();

    pimPhoneNumberList m_loaded;
};
