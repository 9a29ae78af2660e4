#pragma once

#include "foundation/text/LibString.h"
#include "platform/app/BLooper.h"
#include "platform/app/BMessenger.h"
#include "platform/device/BSerialPort.h"

#include <atomic>

/// "number" and "tone" (bool). Answered with `MSG_MODEM_RESPONSE`, whose "state" is a `Response`.
/// Both answers hold a "reason" when a command got no answer in time.
constexpr uint32 MSG_MODEM_DIAL = 'modi';
constexpr uint32 MSG_MODEM_RESPONSE = 'mors';
/// Hangs up and closes the port. Answered with `MSG_MODEM_DISCONNECTED`.
constexpr uint32 MSG_MODEM_DISCONNECT = 'modc';
constexpr uint32 MSG_MODEM_DISCONNECTED = 'modd';

/// Dials one voice call with AT commands, on a thread of its own because the answers take seconds.
class qModem : public BLooper {
public:
    /// A line that is not understood counts as `kOk`.
    enum Response : int32 { kOk, kConnect, kRing, kNoCarrier, kError, kTimedOut };

    qModem(const char* name, BLooper* replyTo);

    BSerialPort& Port() { return m_port; }
    /// Greater than 0 when the port is open. Until then every command is `kOk` and sends nothing.
    int32 Connect(const char* device);

    int32 Dial(const char* number, bool tone);
    /// Any thread may call it. A dial sequence ends within a second, and posts no response.
    void Cancel() { m_cancelled = true; }
    void HangUp();
    void Disconnect();

    /// Appends the carriage return to `command`. With `wait` there is no time-out.
    int32 SendCommand(LibString& command, bool wait);
    /// Reads up to the first line that is not the echo of `command`.
    int32 GetResponse(const char* command, bool wait);

    void MessageReceived(BMessage* message) override;

private:
    int32 RunDialSequence(const char* number, bool tone);
    /// Sends an answer, with the reason of the last time-out since the request came.
    void Reply(BMessage& answer);
    int32 Ask(LibString command, bool wait) { return SendCommand(command, wait); }

    BSerialPort m_port;
    const BMessenger m_replyTo;
    bool m_connected = false;
    std::atomic<bool> m_cancelled = false;
    LibString m_unanswered;
};
