#include "preferences/lists/PrefGroupsView.h"

namespace {

constexpr uint32 kDescriptionEdited = 'pgdc';
constexpr int kTableBottom = 170;
constexpr PrefDetailListView::Editor kEditor = {.labelName = "desc_label",
                                                .label = "Description",
                                                .name = "description",
                                                .height = 55,
                                                .fontSize = 10,
                                                .modifiedCommand = kDescriptionEdited};

} // namespace

PrefGroupsView::PrefGroupsView(const WindowContext& context, const char* key, const char* label)
    : SettingsPanel(context, context.groups, key, label, /*atLeastOneRow=*/false, kTableBottom,
                    kEditor) {
    SetDefault();
}

void PrefGroupsView::SetTo(SharedGroupsData& settings) {
    RemoveAllRows();
    for (const pimGroup* group : settings.Groups())
        AppendDetails(static_cast<int32>(group->Uid()), group->Name(), group->Description());
}

void PrefGroupsView::SetFrom(SharedGroupsData& settings) {
    FinishEdit();
    settings.Groups().Clear();
    for (int32 index = 0; const Row* row = RowAt(index); ++index) {
        pimGroup* group = settings.Groups().Add(static_cast<uint32>(row->Uid()));
        group->SetName(TextOf(row));
        group->SetDescription(row->text);
    }
}

uint32 PrefGroupsView::LastIssuedUid() const {
    const ContactData lock;
    return Live().Groups().LastUid();
}
