#include "preferences/services/PrefDialView.h"

#include "platform/device/BSerialPort.h"
#include "platform/interface/controls/BRadioButton.h"
#include "toolkit/shell/LibLayout.h"
#include "toolkit/widgets/menus/LibMenuButton.h"

#include <span>

namespace {

constexpr uint32 kSettingChanged = 'pdlc';

struct Choice {
    const char* label;
    int32 value;
};

constexpr Choice kRates[] = {
    {"50 BPS", 1},     {"75 BPS", 2},     {"110 BPS", 3},     {"134 BPS", 4},     {"150 BPS", 5},
    {"200 BPS", 6},    {"300 BPS", 7},    {"600 BPS", 8},     {"1200 BPS", 9},    {"1800 BPS", 10},
    {"2400 BPS", 11},  {"4800 BPS", 12},  {"9600 BPS", 13},   {"19200 BPS", 14},  {"31250 BPS", 19},
    {"38400 BPS", 15}, {"57600 BPS", 16}, {"115200 BPS", 17}, {"230400 BPS", 18},
};
constexpr Choice kDataBits[] = {{"7 bits", B_DATA_BITS_7}, {"8 bits", B_DATA_BITS_8}};
constexpr Choice kStopBits[] = {{"1 bit", B_STOP_BITS_1}, {"2 bits", B_STOP_BITS_2}};
constexpr Choice kParities[] = {
    {"None", B_NO_PARITY}, {"Odd", B_ODD_PARITY}, {"Event", B_EVEN_PARITY}};

constexpr struct {
    const char* name;
    const char* label;
    std::span<const Choice> choices;
    int32 (SharedModemData::*get)() const;
    void (SharedModemData::*set)(int32);
} kLineSettings[] = {
    {"data_rate", "Data Rate", kRates, &SharedModemData::Rate, &SharedModemData::SetRate},
    {"data_bits", "Data Bits", kDataBits, &SharedModemData::DataBits,
     &SharedModemData::SetDataBits},
    {"stop_bits", "Stop Bits", kStopBits, &SharedModemData::StopBits,
     &SharedModemData::SetStopBits},
    {"parity", "Parity", kParities, &SharedModemData::Parity, &SharedModemData::SetParity},
};

BBox* NewBox(float top, float height, const char* label) {
    auto* box = new BBox(LibRect(10, top, 220, height), "dial_frame");
    box->SetLabel(label);
    return box;
}

BRadioButton* AddMethod(BBox* box, float left, const char* name, const char* label) {
    auto* button =
        new BRadioButton(LibRect(left, 17, 70, 15), name, label, new BMessage(kSettingChanged));
    box->AddChild(button);
    return button;
}

} // namespace

PrefDialView::PrefDialView(const WindowContext& context, const char* key, const char* label)
    : SettingsPanel(context, context.modem, key, label) {
    m_port = Adopt(new LibMenuButton({10, 18}, "serial_port", "Modem Port", 95, 120));

    BBox* dialBox = Adopt(NewBox(m_port->Frame().bottom + 5, 40, "Dial"));
    m_tone = AddMethod(dialBox, 10, "_tone_dial", "Tone");
    m_pulse = AddMethod(dialBox, m_tone->Frame().right + 10, "pulse_dial", "Pulse");

    BBox* lineBox = Adopt(NewBox(dialBox->Frame().bottom + 10, 128, "Modem Settings"));
    float top = 16;
    for (const auto& setting : kLineSettings) {
        auto* menu = new LibMenuButton({10, top}, setting.name, setting.label, 85, 120);
        for (const Choice& choice : setting.choices)
            menu->AddItem(choice.label, new BMessage(kSettingChanged));
        lineBox->AddChild(menu);
        m_lineMenus.push_back(menu);
        top = menu->Frame().bottom + 2;
    }
    SetDefault();
}

void PrefDialView::MessageReceived(BMessage* message) {
    if (message->what == kSettingChanged)
        Dirty(true);
}

void PrefDialView::SetDefault() {
    ListPorts();
    SettingsPanel::SetDefault();
}

void PrefDialView::ListPorts() {
    m_port->Clear();
    for (int32 index = BSerialPort::CountDevices() - 1; index >= 0; --index) {
        char name[32];
        if (BSerialPort::GetDeviceName(index, name, sizeof name) == B_OK)
            m_port->AddItem(name, new BMessage(kSettingChanged));
    }
}

void PrefDialView::SetTo(SharedModemData& settings) {
    m_port->SetText(settings.Device());
    m_tone->SetValue(settings.Tone());
    m_pulse->SetValue(!settings.Tone());
    for (size_t index = 0; const auto& setting : kLineSettings) {
        LibMenuButton* menu = m_lineMenus[index++];
        for (const Choice& choice : setting.choices) {
            if (choice.value == (settings.*setting.get)())
                menu->SetText(choice.label);
        }
    }
}

void PrefDialView::SetFrom(SharedModemData& settings) {
    settings.SetDevice(m_port->Text());
    settings.SetTone(m_tone->Value() == B_CONTROL_ON);
    for (size_t index = 0; const auto& setting : kLineSettings) {
        const auto marked = static_cast<size_t>(m_lineMenus[index++]->CurrentSelection());
        (settings.*setting.set)(setting.choices[marked].value);
    }
}
