#include "preferences/formats/LibTimePreference.h"

#include "platform/interface/controls/BCheckBox.h"
#include "platform/interface/controls/BRadioButton.h"
#include "preferences/PanelTextEntry.h"
#include "preferences/formats/SampleBox.h"
#include "preferences/formats/SeparatorItems.h"
#include "toolkit/shell/LibLayout.h"

namespace {

constexpr uint32 kFormatChanged = 'tmpc';

template <typename Switch>
Switch* NewSwitch(float top, const char* name, const char* label) {
    return new Switch(LibRect(10, top, 150, 15), name, label, new BMessage(kFormatChanged));
}

PanelTextEntry* AddSuffixEntry(BView* panel, float top, const char* name, const char* frameName,
                               const char* label) {
    auto* entry = PanelTextEntry::AddTo(panel, {120, top}, {name, frameName, label, 90, 50, 8},
                                        kFormatChanged);
    entry->SetCase(kCaseUpper);
    return entry;
}

} // namespace

LibTimePreference::LibTimePreference(const WindowContext& context, const char* key,
                                     const char* label)
    : SettingsPanel(context, context.time, key, label) {
    m_12Hours = Adopt(NewSwitch<BRadioButton>(20, "clock_12_hour", "12 Hour Clock"));
    m_24Hours = Adopt(
        NewSwitch<BRadioButton>(m_12Hours->Frame().bottom + 3, "clock_24_hour", "24 Hour Clock"));
    m_showSuffix =
        Adopt(NewSwitch<BCheckBox>(m_24Hours->Frame().bottom + 3, "show_am_pm", "Show Suffix"));
    m_beforeNoon = AddSuffixEntry(this, m_showSuffix->Frame().bottom + 5, "am_value", "am_frame",
                                  "Before Noon");
    m_afterNoon =
        AddSuffixEntry(this, m_beforeNoon->Bottom() + 5, "pm_value", "pm_frame", "After Noon");
    m_showSeconds =
        Adopt(NewSwitch<BCheckBox>(m_afterNoon->Bottom() + 3, "show_seconds", "Show Seconds"));
    m_separator = Adopt(new LibMenuButton({10, m_showSeconds->Frame().bottom + 2}, "seperator",
                                          "Separator", 110, 100));
    m_separator->SetLabelFont(be_bold_font);
    AddSeparators(*m_separator, {kColon, kPeriod, kComma}, kFormatChanged);
    m_sample = Adopt(new SampleBox({10, m_separator->Frame().bottom + 5}, 206, "sample_box"));
    SetDefault();
}

void LibTimePreference::MessageReceived(BMessage* message) {
    if (message->what != kFormatChanged)
        return;
    UpdateSample();
    Dirty(true);
}

void LibTimePreference::SetState(const LibLocaleTime& format) {
    m_12Hours->SetValue(!format.Is24Clock());
    m_24Hours->SetValue(format.Is24Clock());
    m_showSuffix->SetValue(format.ShowsSuffix());
    m_showSeconds->SetValue(format.ShowsSeconds());
    m_beforeNoon->SetText(format.Get12ClockBeforeNoonSuffix());
    m_afterNoon->SetText(format.Get12ClockAfterNoonSuffix());
    m_separator->SetItem(0);
    MarkSeparator(*m_separator, format.GetSeperator());
    UpdateSample();
}

void LibTimePreference::GetState(LibLocaleTime& format) const {
    format.Set24Clock(m_12Hours->Value() != B_CONTROL_ON);
    format.SetShowSuffix(m_showSuffix->Value() == B_CONTROL_ON);
    format.SetShowSeconds(m_showSeconds->Value() == B_CONTROL_ON);
    format.Set12ClockBeforeNoonSuffix(m_beforeNoon->Text());
    format.Set12ClockAfterNoonSuffix(m_afterNoon->Text());
    format.SetSeperator(MarkedSeparator(*m_separator));
}

void LibTimePreference::UpdateSample() {
    LibLocaleTime format;
    GetState(format);
    const bool hasSuffix = !format.Is24Clock();
    m_showSuffix->SetEnabled(hasSuffix);
    m_beforeNoon->SetEditable(hasSuffix);
    m_afterNoon->SetEditable(hasSuffix);
    m_sample->SetText(format.Format(LibTime(21, 5, 32)));
}
