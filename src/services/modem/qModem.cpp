/*
 * Drives a modem with text commands over a serial port, one request message at a time on the
 * looper's thread. A request becomes one or more commands; SendCommand writes each of them,
 * GetResponse reads lines until one is a result, and Classify turns that line into a Response. The
 * outcome goes back to the window through Reply. The cancel flag is the way for another thread to
 * cut a running command short, because a queued message would wait until the command is over.
 */
#include "services/modem/qModem.h"

#include "foundation/time/LibTimer.h"
#include "model/records/TelephoneNumber.h"
#include "platform/app/BMessage.h"

#include <cstdio>

namespace {

constexpr float kResponseSeconds = 3;
// In microseconds. It limits a single read, so that GetResponse looks at its timer and the cancel
// flag about once a second even when the modem is silent.
constexpr bigtime_t kReadTimeout = 1'000'000;

constexpr struct {
    const char* line;
    qModem::Response response;
} kResponses[] = {
    {"OK", qModem::kOk},
    {"CONNECT", qModem::kConnect},
    {"RING", qModem::kRing},
    {"NO CARRIER", qModem::kNoCarrier},
    {"BUSY", qModem::kNoCarrier},
    {"NO DIALTONE", qModem::kNoCarrier},
    {"NO DIAL TONE", qModem::kNoCarrier},
    {"ERROR", qModem::kError},
};

// Expects a line that is not empty. A leading digit is dropped before the comparison: "0OK" is
// matched as "OK", while a lone "4" leaves nothing and counts as kOk without a log entry.
qModem::Response Classify(LibString line) {
    // Numeric results are not decoded: the dial sequence asks for words.
    if (line[0] >= '0' && line[0] <= '9')
        line.FromIndex(1);
    for (const auto& [text, response] : kResponses) {
        if (line == text)
            return response;
    }
    if (!line.IsEmpty())
        std::fprintf(stderr, "unknown response (%s)\n", line.String());
    return qModem::kOk;
}

} // namespace

qModem::qModem(const char* name, BLooper* replyTo) : BLooper(name), m_replyTo(replyTo) {
    m_port.SetDataBits(B_DATA_BITS_8);
    m_port.SetStopBits(B_STOP_BITS_1);
    m_port.SetParityMode(B_NO_PARITY);
    m_port.SetDataRate(B_19200_BPS);
    m_port.SetFlowControl(B_HARDWARE_CONTROL);
    m_port.SetBlocking(true);
    m_port.SetTimeout(kReadTimeout);
}

int32 qModem::Connect(const char* device) {
    const int32 result = m_port.Open(device);
    m_connected = result > 0;
    return result;
}

int32 qModem::Dial(const char* number, bool tone) {
    m_unanswered.Clear();
    const int32 state = RunDialSequence(number, tone);
    // Whoever cancelled has already given up this call and expects no answer to it.
    if (!m_cancelled) {
        BMessage outcome(MSG_MODEM_RESPONSE);
        outcome.AddInt32("state", state);
        Reply(outcome);
    }
    return state;
}

void qModem::Reply(BMessage& answer) {
    if (!m_unanswered.IsEmpty())
        answer.AddString("reason", m_unanswered);
    m_replyTo.SendMessage(&answer);
}

int32 qModem::RunDialSequence(const char* number, bool tone) {
    if (Ask("ATE0", false) == kTimedOut)
        return kTimedOut;
    if (const int32 state = Ask("ATQ0X4V1", false); state != kOk)
        return state;

    // With tone dialling, the digits 5551234 give "ATDWT5551234;". This command waits without a
    // time limit, so a result line, a read error or Cancel ends it.
    LibString digits;
    TelephoneNumber(number).StripNumber(digits);
    // The semicolon returns the modem to command mode, which leaves the line to the telephone.
    return Ask(LibString().Formatted("ATDW%c%s;", tone ? 'T' : 'P', digits.String()), true);
}

void qModem::HangUp() {
    // The flag is still set from the Cancel that came before, and SendCommand would refuse to send
    // anything.
    m_cancelled = false;
    Ask("ATH", false);
}

void qModem::Disconnect() {
    HangUp();
    m_port.Close();
    m_connected = false;
}

int32 qModem::SendCommand(LibString& command, bool wait) {
    if (!m_connected)
        return kOk;
    if (m_cancelled)
        return kTimedOut;
    command += '\r';
    // Drops what an earlier command left behind, so that its late result is not taken for the
    // answer to this one.
    m_port.ClearInput();
    if (m_port.Write(command.String(), command.Length()) != command.Length())
        return kTimedOut;
    return GetResponse(command, wait);
}

int32 qModem::GetResponse(const char* command, bool wait) {
    LibString echo = command;
    echo.StripTrailingChar('\r');
    LibTimer timer;
    timer.Start();

    LibString line;
    while (wait || timer.Elapsed() <= kResponseSeconds) {
        char byte = 0;
        const ssize_t count = m_port.Read(&byte, 1);
        if (count < 0 || m_cancelled)
            return kTimedOut;
        // The byte is still zero when the read timed out with nothing received; the loop then
        // checks the time again.
        if (byte == '\0')
            continue;
        if (byte != '\r' && byte != '\n')
            line += byte;
        else if (line.IsEmpty() || line == echo)
            line.Clear();
        else
            return Classify(line);
    }
    m_unanswered.Formatted("timeout reached for %s", command);
    return kTimedOut;
}

void qModem::MessageReceived(BMessage* message) {
    switch (message->what) {
    case MSG_MODEM_DIAL:
        Dial(message->FindString("number"), message->FindBool("tone"));
        break;
    case MSG_MODEM_DISCONNECT: {
        m_unanswered.Clear();
        Disconnect();
        BMessage answer(MSG_MODEM_DISCONNECTED);
        Reply(answer);
        break;
    }
    default:
        BLooper::MessageReceived(message);
    }
}
