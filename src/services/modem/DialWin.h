#pragma once

#include "model/context/WindowContext.h"
#include "toolkit/shell/LibWindow.h"

#include <memory>

class BButton;
class LibEditListEntry;
class qModem;

/// Dials a number through the modem, for `MSG_DIAL_NUMBER` or for its button. Closing it ends the
/// call and hides it.
class DialWin : public LibWindow {
public:
    /// Dials in the way of the modem and the dialling settings of `context`.
    explicit DialWin(const WindowContext& context);
    ~DialWin() override;

    /// Dials the request's "number" from the current region. Ignored during a call.
    void Dial(const BMessage* request);
    /// Starts a call to the number as it is shown.
    bool Dial();
    void Response(int32 state);
    /// Ends the call and makes the window ready for the next.
    void Reset(bool disconnect);
    /// Does not wait for the modem's answer.
    void HangUp(bool disconnect);

    void MessageReceived(BMessage* message) override;
    bool QuitRequested() override;

private:
    /// Waits until the modem has done what it was asked.
    struct ModemQuitter {
        void operator()(qModem* modem) const;
    };
    using Modem = std::unique_ptr<qModem, ModemQuitter>;

    void ButtonPressed();
    void GiveUp(bool disconnect);
    /// What the modem said about a command that got no answer.
    static void LogReason(const BMessage& answer);

    const WindowContext m_context;
    LibEditListEntry* m_entry;
    BButton* m_button;
    /// Null between calls.
    Modem m_modem;
    /// That of the last call, while it hangs up.
    Modem m_leavingModem;
};
