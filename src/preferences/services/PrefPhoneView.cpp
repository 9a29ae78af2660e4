#include "preferences/services/PrefPhoneView.h"

#include "platform/interface/dialogs/BAlert.h"
#include "preferences/PanelTextEntry.h"
#include "toolkit/shell/LibLayout.h"
#include "toolkit/shell/MessageBoxes.h"
#include "toolkit/table/TableListView.h"

#include <cstring>

namespace {

constexpr uint32 kMaskChanged = 5000;

constexpr char kNameColumn[] = "phone_loc";
constexpr char kAreaCodeColumn[] = "phone_ac_format";
constexpr char kNumberColumn[] = "phone_format";
constexpr int32 kMaxCellChars = 50;
constexpr int kTableBottom = 155;

pimPhoneLocale::PhoneType TypeNamed(const char* heading, pimPhoneLocale::PhoneType otherwise) {
    for (const pimPhoneLocale::PhoneType type : pimPhoneLocale::kTypes) {
        if (std::strcmp(heading, pimPhoneLocale::TypeName(type)) == 0)
            return type;
    }
    return otherwise;
}

bool Refuse(BView* field, const char* reason) {
    LibError("%s", reason);
    field->MakeFocus(true);
    return false;
}

} // namespace

PrefPhoneView::PrefPhoneView(const WindowContext& context, const char* key, const char* label)
    : KindsPanel(context, context.phoneKinds, key, label, /*atLeastOneRow=*/true, kTableBottom,
                 /*outline=*/true, /*ordered=*/false) {
    // The key would take a heading away with all its kinds, and without a question.
    Table()->AllowDeleteKey(false);
    Table()->AddColumn(new TableColumn("expand", "", 20, TABLE_COLUMN_EXPANDER));
    Table()->AddColumn(new TableColumn(kNameColumn, "Telephone", 90, kFixedColumn,
                                       kMinimumColumnWidth, kMaxCellChars));
    Table()->AddColumn(
        new TableColumn(kAreaCodeColumn, "A.C.", 45, kFixedColumn, 45, kMaxCellChars));
    Table()->AddColumn(new TableColumn(kNumberColumn, "Local Format", 87, kFixedColumn,
                                       kMinimumColumnWidth, kMaxCellChars));

    BBox* box = Adopt(new BBox(LibRect(8, 165, 258, 90), "box"));
    box->SetLabel("Default Format");
    constexpr float kLeft = 128;
    constexpr float kDivider = 118;
    m_areaCodeMask = PanelTextEntry::AddTo(
        box, {kLeft, 18},
        {"area_code_format", "area_code_format_frame", "Area Code", kDivider, 60, 10},
        kMaskChanged);
    m_numberMask = PanelTextEntry::AddTo(
        box, {kLeft, m_areaCodeMask->Bottom() + 5},
        {"number_format", "number_format_frame", "Local Number", kDivider, 120, 20}, kMaskChanged);
    m_extensionMark = PanelTextEntry::AddTo(
        box, {kLeft, m_numberMask->Bottom() + 5},
        {"long_distance_dial_out", "extension_prefix_frame", "Extension Prefix", kDivider, 16, 1},
        kMaskChanged);
    SetDefault();
}

void PrefPhoneView::MessageReceived(BMessage* message) {
    if (message->what == kMaskChanged)
        Dirty(true);
    KindsPanel::MessageReceived(message);
}

bool PrefPhoneView::Validate() {
    if (!std::strchr(m_numberMask->Text(), '#')) {
        return Refuse(m_numberMask,
                      "The Local Number Format does not appear to contain a useable format. The "
                      "pound sign (#) is a place holder for each digit of the number.  Please "
                      "correct the format to accept a telephone number.");
    }
    if (m_extensionMark->TextLength() == 0) {
        return Refuse(m_extensionMark, "No Extension Prefix was entered. Please do so telephone "
                                       "extensions can be properly formated.");
    }
    return true;
}

bool PrefPhoneView::AboutToRemoveItem() {
    constexpr int32 kRemove = 1;
    auto* alert = new BAlert("",
                             "Removing a telephone number will remove all occurances of that "
                             "telephone from all contacts.\n\nAre you certain you wisth to remove "
                             "this telephone?",
                             "Cancel", "Remove", nullptr, B_WIDTH_AS_USUAL, B_INFO_ALERT);
    return alert->Go() == kRemove;
}

void PrefPhoneView::SetTo(SharedPhoneLocaleData& settings) {
    EmptyTable();
    settings.Kinds().SetTo(Table(), /*selectableHeadings=*/true);
    m_areaCodeMask->SetText(settings.AreaCodeMask());
    m_numberMask->SetText(settings.NumberMask());
    const char mark[] = {settings.ExtensionMark(), '\0'};
    m_extensionMark->SetText(mark);
    SetSelection();
}

void PrefPhoneView::SetFrom(SharedPhoneLocaleData& settings) {
    FinishEdit();
    settings.Kinds().Clear();
    pimPhoneLocale::PhoneType type{};
    for (int32 index = 0; const TableListItem* row = Table()->FullListItemAt(index); ++index) {
        const char* name = row->CellAt(kNameColumn).FindString();
        // A kind that has no type stands at the top level too, but has a uid.
        if (row->OutlineLevel() == 0 && row->Uid() == 0) {
            type = TypeNamed(name, type);
            continue;
        }
        pimPhoneLocale* kind = settings.Kinds().Add(static_cast<uint32>(row->Uid()));
        kind->SetName(name);
        kind->SetType(type);
        kind->SetAreaCodeMask(row->CellAt(kAreaCodeColumn).FindString());
        kind->SetNumberMask(row->CellAt(kNumberColumn).FindString());
    }
    settings.SetAreaCodeMask(m_areaCodeMask->Text());
    settings.SetNumberMask(m_numberMask->Text());
    settings.SetExtensionMark(m_extensionMark->Text()[0]);
}
