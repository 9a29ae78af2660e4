#include "preferences/lists/PrefContactFormatView.h"

#include "platform/interface/controls/BCheckBox.h"
#include "toolkit/shell/MessageBoxes.h"
#include "toolkit/table/TableListView.h"
#include "toolkit/widgets/buttons/LibPictureMenuButton.h"
#include "toolkit/widgets/entries/LibTextView.h"

#include <cinttypes>
#include <string_view>
#include <unordered_set>

namespace {

constexpr uint32 kFormatEdited = 'pcfc';
constexpr uint32 kTagChosen = 'pcin';

constexpr int kTableBottom = 135;
constexpr PrefDetailListView::Editor kEditor = {.labelName = "fmt_label",
                                                .label = "Format",
                                                .name = "format",
                                                .height = 75,
                                                .fontSize = 12,
                                                .modifiedCommand = kFormatEdited};

constexpr struct {
    const char* label;
    const char* tag;
} kTags[] = {
    {"Prefix Name", ContactFormat::kPrefixTag},     {"First Name", ContactFormat::kFirstTag},
    {"Middle Name", ContactFormat::kMiddleTag},     {"Last Name", ContactFormat::kLastTag},
    {"Suffix Name", ContactFormat::kSuffixTag},     {"E-mail", ContactFormat::kEmailTag},
    {"Company", ContactFormat::kCompanyTag},        {"Street 1", ContactFormat::kStreet1Tag},
    {"Street 2", ContactFormat::kStreet2Tag},       {"City", ContactFormat::kCityTag},
    {"State / Province", ContactFormat::kStateTag}, {"Country", ContactFormat::kCountryTag},
    {"Postal Code", ContactFormat::kPostalTag},
};

} // namespace

PrefContactFormatView::PrefContactFormatView(const WindowContext& context, const char* key,
                                             const char* label)
    : SettingsPanel(context, context.contactFormats, key, label, /*atLeastOneRow=*/true,
                    kTableBottom, kEditor) {
    const BRect editor = TextView()->Parent()->Frame();
    m_tagButton = Adopt(new LibPictureMenuButton({editor.right + 3, editor.top}, 24, 24, "tags",
                                                 "QF:PEOPLE_FORMAT_IMAGE"));
    for (const auto& [tagLabel, tag] : kTags) {
        m_tagButton->AddItem(tagLabel, kTagChosen);
        TextView()->InsertValues().AddString(tagLabel, tag);
    }
    m_stripBox =
        Adopt(new BCheckBox(BRect(7, editor.bottom + 3, 207, editor.bottom + 18), "strip_trailing",
                            "Strip Trailing Characters", new BMessage(kFormatEdited)));
    SetDefault();
}

void PrefContactFormatView::MessageReceived(BMessage* message) {
    if (message->what == kTagChosen)
        InsertChosenTag();
    SettingsPanel::MessageReceived(message);
}

void PrefContactFormatView::InsertChosenTag() {
    const LibString chosen = m_tagButton->Text();
    for (const auto& [label, tag] : kTags) {
        if (chosen == label)
            TextView()->InsertAtCurrent(tag);
    }
    Dirty(true);
}

bool PrefContactFormatView::Validate() {
    FinishEdit();
    std::unordered_set<std::string_view> names;
    for (int32 index = 0; const Row* row = RowAt(index); ++index) {
        if (names.insert(TextOf(row)).second)
            continue;
        Table()->Select(index);
        Table()->ScrollToSelection();
        LibInfoNoWait("Each format name has to be unique.  Please rename item %" PRId32
                      " to something else.",
                      index + 1);
        return false;
    }
    return SettingsPanel::Validate();
}

void PrefContactFormatView::SetTo(SharedContactFormatData& settings) {
    RemoveAllRows();
    int32 uid = 0;
    for (const ContactFormat* format : settings.Formats())
        AppendDetails(++uid, format->Name(), format->Template())->flag = format->Strip();
}

void PrefContactFormatView::SetFrom(SharedContactFormatData& settings) {
    FinishEdit();
    settings.Formats().Clear();
    for (int32 index = 0; const Row* row = RowAt(index); ++index)
        settings.Formats().Add(TextOf(row), row->text, row->flag);
}

void PrefContactFormatView::ReadEditor(Row& row) const {
    SettingsPanel::ReadEditor(row);
    row.flag = m_stripBox->Value() == B_CONTROL_ON;
}

void PrefContactFormatView::ShowInEditor(const Row* row) {
    SettingsPanel::ShowInEditor(row);
    m_tagButton->SetEnabled(row != nullptr);
    m_stripBox->SetEnabled(row != nullptr);
    m_stripBox->SetValue(row && row->flag);
}
