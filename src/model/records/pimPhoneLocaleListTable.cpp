/*
 * Fills the outline of telephone kinds in a single pass over the list. It starts a heading
 * whenever the type differs from that of the kind before, so the grouping rests on the order of
 * the list.
 */
#include "model/records/pimPhoneLocaleList.h"

#include "toolkit/Colors.h"
#include "toolkit/table/TableListView.h"

namespace {

constexpr float kRowHeight = 10;

} // namespace

void pimPhoneLocaleList::SetTo(TableListView* table, bool selectableHeadings) const {
    table->DeleteAllItems();

    TableListItem* heading = nullptr;
    const char* headingText = "";
    // No `PhoneType` has the value 0, so a first kind of a known type opens a heading.
    int32 previousType = 0;
    for (const pimPhoneLocale* kind : *this) {
        if (kind->Type() != previousType) {
            previousType = kind->Type();
            // A type without a name still gets a heading of its own, which repeats the text of the
            // previous heading, or is empty if it comes first.
            if (const char* name = pimPhoneLocale::TypeName(kind->Type()); *name != '\0')
                headingText = name;
            heading = new TableListItem(0, table, 0, true, true, kRowHeight);
            heading->SetSelectable(selectableHeadings);
            heading->MakeEditable(false);
            heading->SetString("phone_loc", headingText);
            table->AddItem(heading);
        }

        auto* row = new TableListItem(static_cast<int32>(kind->Uid()), table, heading ? 1 : 0,
                                      false, false, kRowHeight);
        row->SetString("phone_loc", kind->Name());
        row->SetString("phone_ac_format", kind->AreaCodeMask());
        row->SetString("phone_format", kind->NumberMask());
        if (kind->Default())
            row->SetFontColor(Q_BLUE_COLOR);
        if (heading)
            table->AddUnder(row, heading);
        else
            table->AddItem(row);
    }
}
