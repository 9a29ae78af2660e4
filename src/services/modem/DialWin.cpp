/*
 * Runs one telephone call from a small window while a qModem looper talks to the serial port on
 * its own thread. Dial prepares and opens the port, starts the looper and posts it the request;
 * the modem's answer returns as a message and ends in Response. Hanging up cancels the command in
 * progress and moves the modem from m_modem to m_leavingModem, where it stays until it reports the
 * disconnect or the next call needs the port. Whether m_modem is null tells an idle window from
 * one with a call.
 */
#include "services/modem/DialWin.h"

#include "model/Commands.h"
#include "model/records/TelephoneNumber.h"
#include "model/settings/formats/SharedPhoneFormatData.h"
#include "model/settings/lists/ListSettings.h"
#include "model/settings/services/SharedModemData.h"
#include "model/store/ContactData.h"
#include "platform/interface/controls/BButton.h"
#include "platform/support/BAutolock.h"
#include "services/dialogs/DialogPanel.h"
#include "services/modem/qModem.h"
#include "toolkit/entry/LibEditFrame.h"
#include "toolkit/entry/LibEditListEntry.h"
#include "toolkit/shell/MessageBoxes.h"

#include <cstdio>

namespace {

constexpr uint32 MSG_DIAL_BUTTON = 'mbsl';
constexpr char kDialLabel[] = "Dial";

LibString NumberToDial(const SharedPhoneFormatData& settings, const char* number) {
    // The bare digits remain when there is no current region.
    LibString dialed;
    TelephoneNumber(number).StripNumber(dialed);
    const ContactData lock;
    settings.DialedNumber(number, dialed);
    return dialed;
}

/// Returns the device, and adds the way of dialling to the request.
LibString ApplyModemSettings(const SharedModemData& settings, BSerialPort& port,
                             BMessage& request) {
    const ContactData lock;
    port.SetDataRate(static_cast<data_rate>(settings.Rate()));
    port.SetDataBits(static_cast<data_bits>(settings.DataBits()));
    port.SetStopBits(static_cast<stop_bits>(settings.StopBits()));
    port.SetParityMode(static_cast<parity_mode>(settings.Parity()));
    request.AddBool("tone", settings.Tone());
    return settings.Device();
}

} // namespace

void DialWin::ModemQuitter::operator()(qModem* modem) const {
    // Quit needs the looper locked. Called from another thread, it returns after the looper has
    // worked off its queue, so a disconnect that was just posted is still carried out.
    if (modem->Lock())
        modem->Quit();
}

DialWin::DialWin(const WindowContext& context)
    : LibWindow(BRect(0, 0, 290, 42), "DialWin", B_TITLED_WINDOW_LOOK, B_NORMAL_WINDOW_FEEL,
                B_NOT_RESIZABLE | B_NOT_ZOOMABLE),
      m_context(context), m_entry(new LibEditListEntry(BPoint(65, 14), 130, "number")),
      m_button(new BButton(BRect(210, 11, 280, 33), "button", kDialLabel,
                           new BMessage(MSG_DIAL_BUTTON))) {
    SetTitle("Dial");
    BView* panel = AddDialogPanel(*this);
    panel->AddChild(new LibEditFrame(m_entry, "number_frame", "Number", 55));
    panel->AddChild(m_button);
    SetDefaultButton(m_button);
    m_entry->MakeFocus();

    const ContactData lock;
    m_entry->SetItems(&m_context.dialedNumbers.Strings());
}

DialWin::~DialWin() {
    // The modem moves to m_leavingModem, whose destructor then waits for it, so the line is hung
    // up before the window is gone.
    HangUp(true);
}

void DialWin::Dial(const BMessage* request) {
    const BAutolock lock(this);
    if (m_modem)
        return;
    const char* number = request->FindString("number");
    // A request without a number empties the field, and Dial() then refuses the empty text.
    m_entry->SetText(number ? NumberToDial(m_context.phoneFormat, number).String() : "");
    Dial();
}

bool DialWin::Dial() {
    if (m_modem || m_entry->TextLength() == 0)
        return false;
    // A late hang-up would end the new call.
    m_leavingModem.reset();

    m_modem.reset(new qModem("dial", this));
    BMessage request(MSG_MODEM_DIAL);
    request.AddString("number", m_entry->Text());
    const LibString device = ApplyModemSettings(m_context.modem, m_modem->Port(), request);
    // The port is opened before the looper runs, so a failure is known at once on this thread. No
    // looper thread could handle a disconnect yet, hence GiveUp(false).
    if (m_modem->Connect(device) < 1) {
        std::fprintf(stderr, "Error connecting to %s\n", device.String());
        GiveUp(false);
        return false;
    }
    m_entry->SetEditable(false);
    m_button->SetEnabled(false);
    m_modem->Run();
    m_modem->PostMessage(&request);
    return true;
}

// An answer still queued after a hang-up finds m_modem null and is dropped. After a time-out the
// modem is released without a hang-up command, since it does not answer; after BUSY, which arrives
// as kNoCarrier, it is told to disconnect.
void DialWin::Response(int32 state) {
    if (!m_modem)
        return;
    if (state != qModem::kOk) {
        GiveUp(state != qModem::kTimedOut);
        return;
    }
    m_button->SetLabel("Hang-Up");
    m_button->SetEnabled(true);
}

void DialWin::LogReason(const BMessage& answer) {
    if (const char* reason = answer.FindString("reason"))
        std::fprintf(stderr, "%s\n", reason);
}

void DialWin::GiveUp(bool disconnect) {
    Reset(disconnect);
    LibInfoNoWait("Unable to dial the number. Please check if the modem is\n- currently being "
                  "used\n- turned on\n- assignment to the correct serial port.");
}

void DialWin::Reset(bool disconnect) {
    m_button->SetLabel(kDialLabel);
    m_button->SetEnabled(true);
    m_entry->SetEditable(true);
    HangUp(disconnect);
}

void DialWin::HangUp(bool disconnect) {
    if (!m_modem)
        return;
    // Cancel has to come before the message. The modem clears the flag when it handles the
    // disconnect, so a flag set later could abort the hang-up command itself.
    m_modem->Cancel();
    if (disconnect) {
        m_modem->PostMessage(MSG_MODEM_DISCONNECT);
        m_leavingModem = std::move(m_modem);
    }
    m_modem.reset();
}

void DialWin::ButtonPressed() {
    if (!m_modem)
        Dial();
    else if (m_button->IsEnabled())
        Reset(true);
}

void DialWin::MessageReceived(BMessage* message) {
    switch (message->what) {
    case MSG_DIAL_NUMBER:
        Dial(message);
        break;
    case MSG_DIAL_BUTTON:
        ButtonPressed();
        break;
    case MSG_MODEM_RESPONSE:
        LogReason(*message);
        Response(message->FindInt32("state"));
        break;
    case MSG_MODEM_DISCONNECTED:
        LogReason(*message);
        m_leavingModem.reset();
        break;
    default:
        LibWindow::MessageReceived(message);
    }
}

bool DialWin::QuitRequested() {
    Hide();
    Reset(true);
    return false;
}
