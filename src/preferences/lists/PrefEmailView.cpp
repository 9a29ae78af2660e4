#include "preferences/lists/PrefEmailView.h"

#include "toolkit/table/TableListView.h"

PrefEmailView::PrefEmailView(const WindowContext& context, const char* key, const char* label)
    : KindsPanel(context, context.emailKinds, key, label, /*atLeastOneRow=*/false, kFullTableBottom,
                 /*ordered=*/true) {
    SetDefault();
}

void PrefEmailView::SetTo(SharedEmailAccountData& settings) {
    EmptyTable();
    for (const pimEmailAccount* kind : settings.Kinds())
        AppendText(static_cast<int32>(kind->Uid()), kind->Name());
}

void PrefEmailView::SetFrom(SharedEmailAccountData& settings) {
    FinishEdit();
    settings.Kinds().Clear();
    for (int32 index = 0; const TableListItem* row = Table()->ItemAt(index); ++index)
        settings.Kinds().Add(static_cast<uint32>(row->Uid()))->SetName(TextOf(row));
}
