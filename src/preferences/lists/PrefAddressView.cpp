#include "preferences/lists/PrefAddressView.h"

#include "platform/interface/dialogs/BAlert.h"
#include "toolkit/table/TableBoolColumn.h"
#include "toolkit/table/TableListView.h"

namespace {

constexpr char kNameColumn[] = "address";
constexpr char kCompanyColumn[] = "company";
constexpr char kStreet2Column[] = "address2";

} // namespace

PrefAddressView::PrefAddressView(const WindowContext& context, const char* key, const char* label)
    : KindsPanel(context, context.addressKinds, key, label, /*atLeastOneRow=*/true,
                 kFullTableBottom, /*outline=*/false, /*ordered=*/true) {
    Table()->AllowDeleteKey(false);
    Table()->AddColumn(
        new TableColumn(kNameColumn, "Location", 83, kFixedColumn, kMinimumColumnWidth));
    Table()->AddColumn(new TableBoolColumn(kCompanyColumn, "Company", 70, kFixedColumn,
                                           kMinimumColumnWidth, TABLE_MARK_CROSS));
    Table()->AddColumn(new TableBoolColumn(kStreet2Column, "Street 2", 85, kFixedColumn,
                                           kMinimumColumnWidth, TABLE_MARK_CROSS));
}

bool PrefAddressView::Validate() {
    return KindsPanel::Validate() && ValidateEntry(kNameColumn, "Location");
}

bool PrefAddressView::AboutToRemoveItem() {
    constexpr int32 kRemove = 1;
    auto* alert = new BAlert("title",
                             "Removing an address, and saving the preference, may potentially "
                             "loose some addresses. Are certain you wish to remove this address?",
                             "Cancel", "Remove", nullptr, B_WIDTH_FROM_WIDEST, B_WARNING_ALERT);
    return alert->Go() == kRemove;
}

void PrefAddressView::SetTo(SharedAddressLocationData& settings) {
    EmptyTable();
    for (const pimAddressLocation* kind : settings.Kinds()) {
        TableListItem* row = AppendRow(static_cast<int32>(kind->Uid()));
        row->SetString(kNameColumn, kind->Name());
        row->SetBool(kCompanyColumn, kind->ShowCompany());
        row->SetBool(kStreet2Column, kind->Show2ndAddress());
    }
}

void PrefAddressView::SetFrom(SharedAddressLocationData& settings) {
    FinishEdit();
    settings.Kinds().Clear();
    for (int32 index = 0; const TableListItem* row = Table()->ItemAt(index); ++index) {
        pimAddressLocation* kind = settings.Kinds().Add(static_cast<uint32>(row->Uid()));
        kind->SetName(row->CellAt(kNameColumn).FindString());
        kind->SetShowCompany(row->CellAt(kCompanyColumn).FindBool());
        kind->SetShow2ndAddress(row->CellAt(kStreet2Column).FindBool());
    }
}
