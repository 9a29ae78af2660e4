#include "preferences/formats/LibDatePreference.h"

#include "foundation/text/LibStringList.h"
#include "platform/interface/controls/BCheckBox.h"
#include "preferences/PanelTextEntry.h"
#include "preferences/formats/SampleBox.h"
#include "toolkit/shell/LibLayout.h"
#include "toolkit/widgets/menus/LibMenuButton.h"

#include <vector>

namespace {

constexpr uint32 kFormatChanged = 'dpus';
constexpr uint32 kLanguageChosen = 'dplc';

constexpr float kLeft = 10;
constexpr float kDivider = 80;
constexpr int32 kShortYearItem = 0;
constexpr int32 kFullYearItem = 1;

using enum LibLocaleDate::ElementFormat;

/// The form of the marked item, in a menu whose items run from the form `first` on.
LibLocaleDate::ElementFormat MarkedForm(const LibMenuButton* menu,
                                        LibLocaleDate::ElementFormat first) {
    return static_cast<LibLocaleDate::ElementFormat>(first + menu->CurrentSelection());
}

void Relabel(LibMenuButton* menu, const std::vector<LibString>& labels) {
    const int32 marked = menu->CurrentSelection();
    menu->Clear();
    for (const LibString& label : labels)
        menu->AddItem(label, new BMessage(kFormatChanged));
    menu->SetItem(marked);
}

} // namespace

LibDatePreference::LibDatePreference(const WindowContext& context, const char* key,
                                     const char* label)
    : SettingsPanel(context, context.date, key, label) {
    m_order = PanelTextEntry::AddTo(this, {kLeft + kDivider + 1, 22},
                                    {"format", "format_frame", "Format", kDivider - 1, 102, 15},
                                    kFormatChanged);
    // The label stands in one column with the menus' labels, which are larger.
    for (const char* caption : {"prefix", "colon"})
        m_order->Parent()->FindView(caption)->SetFontSize(12);
    m_order->SetCase(kCaseUpper);
    m_order->DisallowCharacters();
    m_order->DisallowNumbers();
    for (const char element : {'W', 'M', 'D', 'Y'})
        m_order->AllowChar(element);
    m_order->SetText("D M Y");

    m_weekday = AddMenu(44, "weekday_format", "Weekday");
    m_month = AddMenu(69, "month_format", "Month");
    m_year = AddMenu(94, "year_format", "Year");
    Relabel(m_year, {"00", "2000"});
    m_year->SetEnableItem(kShortYearItem, false);
    m_year->SetItem(kFullYearItem);

    m_pad =
        Adopt(new BCheckBox(LibRect(kLeft, m_year->Frame().bottom + 5, 280, 20), "zero_padding",
                            "Pad Month and Date with Leading Zeros", new BMessage(kFormatChanged)));

    m_language = AddMenu(m_pad->Frame().bottom + 3, "language", "Language");
    LibStringList languages;
    LibLocaleDate::AvailableLanguages(languages);
    for (const LibString* language : languages)
        m_language->AddItem(*language, new BMessage(kLanguageChosen));

    m_sample = Adopt(new SampleBox({kLeft, m_language->Frame().bottom + 5}, 280, "sample_box"));
    LanguageChange();
}

LibMenuButton* LibDatePreference::AddMenu(float top, const char* name, const char* label) {
    return Adopt(new LibMenuButton({kLeft, top}, name, label, kDivider, 110));
}

void LibDatePreference::MessageReceived(BMessage* message) {
    switch (message->what) {
    case kLanguageChosen:
        LanguageChange();
        Dirty(true);
        break;
    case kFormatChanged:
        UpdateSample();
        Dirty(true);
        break;
    }
}

void LibDatePreference::SetTo(const LibLocaleDate& format) {
    m_order->SetText(format.GetFormat());
    m_weekday->SetItem(format.GetWeekdayFormat() - kMedium);
    m_month->SetItem(format.GetMonthFormat());
    m_year->SetItem(kFullYearItem);
    m_language->SetItem(format.GetLanguage());
    m_pad->SetValue(format.IsPaddedWithZeros());
    LanguageChange();
}

void LibDatePreference::GetState(LibLocaleDate& format) const {
    format.SetLanguage(static_cast<LibLocaleDate::LanguageType>(m_language->CurrentSelection()));
    format.SetFormat(m_order->Text());
    format.SetWeekdayFormat(MarkedForm(m_weekday, kMedium));
    format.SetMonthFormat(MarkedForm(m_month, kShort));
    format.SetYearFormat(MarkedForm(m_year, kMedium));
    format.PadWithZeros(m_pad->Value() == B_CONTROL_ON);
}

void LibDatePreference::LanguageChange() {
    LibLocaleDate format;
    format.SetLanguage(static_cast<LibLocaleDate::LanguageType>(m_language->CurrentSelection()));
    const auto thursday = [&](LibLocaleDate::ElementFormat form) {
        format.SetWeekdayFormat(form);
        return format.AddWeekDay(kThursday);
    };
    const auto january = [&](LibLocaleDate::ElementFormat form) {
        format.SetMonthFormat(form);
        return format.AddMonth(1);
    };
    Relabel(m_weekday, {thursday(kMedium), thursday(kLong)});
    Relabel(m_month, {january(kShort), january(kMedium), january(kLong)});
    UpdateSample();
}

void LibDatePreference::UpdateSample() {
    LibLocaleDate format;
    GetState(format);
    m_sample->SetText(format.Format(LibDate(1, 1, 2000)));
}
