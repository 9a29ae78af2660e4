/*
 * Tests dialling from the window down to the bytes on the line. Call posts a number to DialWin,
 * the modem code writes its commands to the pseudo-terminal, and Expect reads each one at the
 * other end and answers it. State then shows what the user would see. The commands come in a fixed
 * order, set-up, dialling, hanging up, and each test must answer them in that order.
 */
#include "model/Commands.h"
#include "model/settings/formats/SharedPhoneFormatData.h"
#include "model/settings/services/SharedModemData.h"
#include "platform/app/BMessageQueue.h"
#include "platform/interface/controls/BButton.h"
#include "platform/interface/text/BTextView.h"
#include "platform/support/BAutolock.h"
#include "services/modem/DialWin.h"
#include "services/modem/qModem.h"
#include "support/driver/Driver.h"
#include "support/driver/DriverMenus.h"
#include "support/store/RunningStore.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <thread>
#include <unistd.h>

namespace {

/// The test plays the modem, at the other end of a pseudo-terminal.
class Dialling : public testing::Test {
protected:
    void SetUp() override {
        // The other end cannot be opened until it is unlocked. The window already exists by now,
        // so it has to look up the device when it dials.
        ASSERT_EQ(unlockpt(m_line), 0);
        // Keeps the line up between calls.
        m_port = open(ptsname(m_line), O_RDWR | O_NOCTTY | O_CLOEXEC);
        m_store.Locked([&] { m_store->modem.SetDevice(ptsname(m_line)); });
    }

    void TearDown() override {
        close(m_port);
        close(m_line);
    }

    void Call(const char* number) {
        BMessage request(MSG_DIAL_NUMBER);
        request.AddString("number", number);
        m_window->PostMessage(&request);
    }

    void Say(const std::string& text) {
        ASSERT_EQ(write(m_line, text.data(), text.size()), std::ssize(text));
    }

    /// Reads the next command and answers it at once.
    void Expect(const std::string& command, const std::string& answer = "\r\nOK\r\n") {
        std::string received;
        pollfd line{m_line, POLLIN, 0};
        // Reads byte by byte up to the carriage return, so nothing of a following command is
        // swallowed. After 30 seconds of silence the loop ends and the comparison fails instead of
        // hanging.
        for (char byte = 0; byte != '\r' && poll(&line, 1, 30'000) > 0; received += byte)
            ASSERT_EQ(read(m_line, &byte, 1), 1);
        EXPECT_EQ(received, command + '\r');
        Say(answer);
    }

    void ExpectSetUp() {
        // The first answer repeats the command, as a modem does until ATE0 has turned its echo
        // off.
        Expect("ATE0", "ATE0\r\r\nOK\r\n");
        Expect("ATQ0X4V1");
    }

    /// "label, number", with a mark on each that cannot be used.
    std::string State() {
        auto* button = driver::Get<BButton>(m_window.get(), "button");
        auto* entry = driver::Get<BTextView>(m_window.get(), "number");
        std::string state;
        driver::Inspect(m_window.get(), [&] {
            state = std::string(button->Label()) + (button->IsEnabled() ? ", " : "*, ") +
                    entry->Text() + (entry->IsEditable() ? "" : "*");
        });
        return state;
    }

    void ExpectFailure(const std::string& number) {
        driver::AnswerAlert("OK");
        EXPECT_EQ(State(), "Dial, " + number);
    }

    const int m_line = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    int m_port = -1;
    RunningStore m_store;
    // Declared after the store, so that it is destroyed before the store it uses.
    driver::OwnedWindow<DialWin> m_window = driver::Show(new DialWin(m_store.Context()));
};

TEST_F(Dialling, DialsAndHangsUp) {
    Call("(555) 123-4567");
    ExpectSetUp();
    Expect("ATDWT5551234567;");
    // A number that comes during a call is ignored: the state below still shows the first.
    Call("911");
    driver::WaitForQuiet();
    EXPECT_EQ(State(), "Hang-Up, 5551234567*");
    m_window->PostMessage(B_QUIT_REQUESTED);
    Expect("ATH");
    driver::WaitForQuiet();
    EXPECT_EQ(driver::FindWindow("Dial"), nullptr);
    EXPECT_EQ(State(), "Dial, 5551234567");

    m_store.Locked([&] {
        // Without tone the command has P in place of T. Letters are dialled by their keys, FLOWERS
        // as 3569377.
        m_store->modem.SetTone(false);
        m_store->phoneFormat.Regions().SetCurrentName("Nowhere");
    });
    m_window->Pop();
    // Pauses and the keys * and # are not dialled.
    Call("1-800-FLOWERS,*#");
    Expect("ATE0", "0\r");
    Expect("ATQ0X4V1");
    Expect("ATDWP18003569377;");
    driver::WaitForQuiet();
    // The click is not over until the modem has answered ATH, so the answer must come from another
    // thread.
    std::jthread modem([&] { Expect("ATH"); });
    driver::Click(m_window.get(), "button");
    EXPECT_EQ(State(), "Dial, 18003569377");
}

TEST_F(Dialling, ReportsACallThatFails) {
    // The outside line goes before the number: 555-1234 is dialled as 95551234.
    m_store.Locked([&] { m_store->phoneFormat.Regions().Find("Home")->SetOutsideLine("9"); });
    for (const std::string answer : {"BUSY", "NO DIALTONE", "NO CARRIER", "ERROR"}) {
        Call("555-1234");
        ExpectSetUp();
        Expect("ATDWT95551234;", "ATDWT95551234;\r\r\n" + answer + "\r\n");
        Expect("ATH");
        ExpectFailure("95551234");
    }

    Call("1");
    Expect("ATE0");
    Expect("ATQ0X4V1", "ERROR\r\n");
    Expect("ATH");
    ExpectFailure("91");

    // A device that cannot be opened gets no commands, not even ATH; only the alert appears.
    m_store.Locked([&] { m_store->modem.SetDevice("missing"); });
    Call("2");
    ExpectFailure("92");
}

TEST_F(Dialling, GivesUpOnASilentModem) {
    const bigtime_t start = system_time();
    Call("1");
    Expect("ATE0", "");
    {
        // The window goes on while the modem keeps it waiting.
        const BAutolock responsive(m_window.get(), 1'000'000);
        ASSERT_TRUE(responsive.IsLocked());
        EXPECT_EQ(State(), "Dial*, 1*");
    }
    ExpectFailure("1");
    EXPECT_GT(system_time() - start, 3'000'000);
}

TEST_F(Dialling, TheAnswerNamesTheCommandThatGotNoReply) {
    // Never run, so its queue keeps what the modem sends.
    auto* replies = new BLooper;
    auto* modem = new qModem("silent", replies);
    ASSERT_GT(modem->Connect(ptsname(m_line)), 0);
    std::thread dialling([&] { EXPECT_EQ(modem->Dial("1", true), qModem::kTimedOut); });
    Expect("ATE0", "");
    // The reply is certain to be in the queue only once Dial has returned.
    dialling.join();
    const BMessage* answer = replies->MessageQueue()->FindMessage(MSG_MODEM_RESPONSE, 0);
    ASSERT_TRUE(answer);
    EXPECT_STREQ(answer->FindString("reason"), "timeout reached for ATE0\r");
    // The modem goes first, since it sends to replies. The answer belongs to the queue and must
    // not be used after replies has quit.
    modem->Quit();
    replies->Quit();
}

TEST_F(Dialling, ClosesWhileTheModemIsStillDialling) {
    Call("1");
    ExpectSetUp();
    Expect("ATDWT1;", "");
    m_window->PostMessage(B_QUIT_REQUESTED);
    Expect("ATH", "");
    EXPECT_EQ(driver::FindWindow("Dial"), nullptr);

    Call("2");
    // A late answer to the closed call is on the line when the second begins, and must not upset
    // the new set-up.
    Say("OK\r\n");
    ExpectSetUp();
    Expect("ATDWT2;");
    driver::WaitForQuiet();
    EXPECT_EQ(State(), "Hang-Up, 2*");
}

} // namespace
