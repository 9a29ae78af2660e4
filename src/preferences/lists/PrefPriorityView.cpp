#include "preferences/lists/PrefPriorityView.h"

#include "toolkit/table/TableListView.h"
#include "toolkit/table/TableRadioColumn.h"

namespace {

constexpr char kNameColumn[] = "priority";
constexpr char kDefaultColumn[] = "default";

} // namespace

PrefPriorityView::PrefPriorityView(const WindowContext& context, const char* key, const char* label)
    : SettingsPanel(context, context.priorities, key, label, /*atLeastOneRow=*/true,
                    kFullTableBottom, /*outline=*/false, /*ordered=*/true) {
    Table()->AddColumn(
        new TableColumn(kNameColumn, "Priority", 178, kFixedColumn, kMinimumColumnWidth));
    Table()->AddColumn(
        new TableRadioColumn(kDefaultColumn, "Default", 60, kFixedColumn, kMinimumColumnWidth));
}

bool PrefPriorityView::Validate() {
    return SettingsPanel::Validate() && ValidateEntry(kNameColumn, "Priority");
}

void PrefPriorityView::SetTo(SharedPriorityData& settings) {
    EmptyTable();
    int32 uid = 0;
    for (const Priority* priority : settings.Priorities()) {
        TableListItem* row = AppendRow(++uid);
        row->SetString(kNameColumn, priority->Label());
        row->SetBool(kDefaultColumn, priority->IsDefault());
    }
}

void PrefPriorityView::SetFrom(SharedPriorityData& settings) {
    FinishEdit();
    settings.Priorities().Clear();
    for (int32 index = 0; const TableListItem* row = Table()->ItemAt(index); ++index)
        settings.Add(row->CellAt(kNameColumn).FindString(), row->CellAt(kDefaultColumn).FindBool());
}
