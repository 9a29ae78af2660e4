/*
 * Checks how mail is read, sent and addressed. Letters go through qMail into a BMessage, whose
 * "attachment" entries PartTexts flattens to strings that a table can compare. Sending runs a fake
 * sendmail that records what it was given, so no mail leaves the machine. The Emailer tests send
 * no mail either: they look at the MSG_EMAIL_TO requests that reach the listening application.
 */
#include "codes/Codes.h"
#include "model/Commands.h"
#include "model/records/pimContact.h"
#include "model/settings/kinds/SharedEmailAccountData.h"
#include "parts/EmailTable.h"
#include "platform/interface/controls/BButton.h"
#include "services/mail/ContactEmailer.h"
#include "services/mail/Mailbox.h"
#include "services/mail/qMail.h"
#include "support/FakeTools.h"
#include "support/TestPaths.h"
#include "support/driver/DriverMenus.h"
#include "support/driver/ListeningApplication.h"

#include <cstdlib>
#include <future>
#include <gtest/gtest.h>

namespace {

using Texts = std::vector<std::string>;

/// Each part as "Content-Type|content".
Texts PartTexts(const BMessage& output) {
    Texts parts;
    BMessage part;
    while (output.FindMessage("attachment", static_cast<int32>(parts.size()), &part) == B_OK) {
        const LibString type = part.FindString("Content-Type");
        parts.push_back(std::string(type.View()) + '|' + part.FindString("content"));
    }
    return parts;
}

// Puts the extra header lines between three fixed ones and the blank line that ends the header, so
// a case can declare its own Content-Type or leave it out.
Texts PartsOf(const std::string& body, qMail& mail, const std::string& header = "") {
    const std::string path = HomePath("letter");
    WriteFile(path, "From: Ann <ann@x.org>\r\nTo: bob@y.org\r\nSubject: Hello\r\n" + header +
                        "\r\n" + body);
    BMessage output;
    mail.Read(path.c_str(), output);
    return PartTexts(output);
}

TEST(Mail, DividesTheBodyIntoParts) {
    const std::string longLine(127, 'x');
    // These letters declare no type in their header, so the parts are found by the Content-Type
    // lines in the body. There a blank line ends a part and the lines after it are read as the
    // next header: in x, y, z the y is taken for a header and lost, and z becomes a part without a
    // type.
    const std::pair<std::string, Texts> cases[] = {
        {"--b\r\nContent-Type: "
         "a\r\n\r\none\r\ntwo\r\n\r\n\r\n--b\r\nContent-Type:b\r\n\r\n3\r\n\r\n--b--",
         {"a|one\ntwo\n", "b|3\n"}},
        {"Content-Type: a;\r\n name=\"c:d\"\r\n\r\nx\r\n\r\n", {"a; name=\"c:d\"|x\n"}},
        {"Content-Type: a;\r\n\r\nx\r\n", {"a;|x\n"}},
        {"Content-Type: a\r\n\r\n" + longLine + "\r\nend", {"a|" + longLine + "\nend"}},
        {"Content-Type: a\r\n\r\nx\r\n\r\ny\r\n\r\nz\r\n", {"a|x\n", "|z\n"}},
        {"Content-Type: a\n\nx\n\n", {"a|x\n"}},
    };
    qMail mail;
    for (const auto& [body, expected] : cases)
        EXPECT_EQ(PartsOf(body, mail), expected) << body;

    // A file that cannot be read gives no parts and leaves the sender, recipient and subject of
    // the last letter in place.
    BMessage output;
    mail.Read(HomePath("missing").c_str(), output);
    EXPECT_TRUE(output.IsEmpty());
    EXPECT_STREQ(mail.From(), "Ann <ann@x.org>");
    EXPECT_STREQ(mail.To(), "bob@y.org");
    EXPECT_STREQ(mail.Subject(), "Hello");
}

TEST(Mail, FollowsThePartsThatTheMailDeclares) {
    const std::string mixed = "Content-Type: multipart/mixed;\r\n boundary=\"b\"\r\n";
    // With a declared boundary, blank lines stay in the part, the line break before a boundary
    // does not, and the text before the first and after the last boundary is dropped. A multipart
    // inside another adds its parts to the same flat list. A single declared type takes the whole
    // body as one part.
    const std::tuple<std::string, std::string, Texts> cases[] = {
        {mixed,
         "intro\r\n--b\r\nContent-Type: a\r\n\r\none\r\n\r\ntwo\r\n--b\r\n\r\n3\r\n--b--\r\nend",
         {"a|one\n\ntwo", "|3"}},
        {mixed,
         "--b\nContent-Type: multipart/alternative; boundary=c\n\n--c\nContent-Type: "
         "d\n\n4\n--c--\n--b\nContent-Type: e\n\n5",
         {"d|4", "e|5"}},
        {"Content-Type: text/vcard\r\n",
         "BEGIN:VCARD\r\n\r\nEND:VCARD\r\n",
         {"text/vcard|BEGIN:VCARD\n\nEND:VCARD\n"}},
    };
    qMail mail;
    for (const auto& [header, body, expected] : cases)
        EXPECT_EQ(PartsOf(body, mail, header), expected) << body;
}

// A "From " line begins a mail only at the start or after a blank line, and a quoted one is a
// line of the text.
TEST(Mail, ReadsEachMailOfAMailbox) {
    // Each quoted line loses one > only, so >>From becomes >From. "From now on" follows a line of
    // text and therefore starts no mail. The "From " line itself and the blank line before the
    // next mail are not part of a message.
    const std::string mailbox =
        "From ann@x.org Tue Mar  4 10:00:00 2025\n"
        "From: =?UTF-8?B?Wm/DqyBBc2g=?= <zoe@x.org>\nContent-Type: text/plain\n\n"
        ">From here\n>>From there\nFrom now on\n\n"
        "From bob@y.org Tue Mar  4 11:00:00 2025\r\n"
        "From: Bob <bob@y.org>\r\nSubject: Two\r\nContent-Type: text/x-vcard\r\n\r\n"
        "BEGIN:VCARD\r\nEND:VCARD\r\n";
    ASSERT_TRUE(IsMailbox(mailbox));
    EXPECT_FALSE(IsMailbox("From: bob@y.org\n\n"));
    const std::vector<std::string> messages = MailboxMessages(mailbox);
    ASSERT_EQ(messages.size(), 2U);
    EXPECT_EQ(messages[0],
              "From: =?UTF-8?B?Wm/DqyBBc2g=?= <zoe@x.org>\nContent-Type: text/plain\n\n"
              "From here\n>From there\nFrom now on\n");

    const std::pair<const char*, Texts> expected[] = {
        {"Zoë Ash <zoe@x.org>", {"text/plain|From here\n>From there\nFrom now on\n"}},
        {"Bob <bob@y.org>", {"text/x-vcard|BEGIN:VCARD\nEND:VCARD\n"}},
    };
    for (size_t index = 0; index < messages.size(); ++index) {
        // A new qMail for each message, so that nothing read from the one before can fill a gap.
        qMail mail;
        BMessage output;
        mail.ReadMessage(messages[index], output);
        EXPECT_STREQ(mail.From(), expected[index].first);
        EXPECT_EQ(PartTexts(output), expected[index].second) << index;
    }
}

TEST(Mail, SendsOnlyWithARecipient) {
    FakeTools tools;
    tools.Add("sendmail");
    WriteFile(HomePath("card.vcf"), "card");
    qMail mail;
    mail.SetSubject("%d cards", 2);
    mail.SetContent("%s, ", "Dear Ann");
    mail.SetContent("%d cards.", 2);
    mail.AddAttachment(HomePath("card.vcf").c_str());
    // Subject, text and attachment are all set, so only the recipient is lacking. The refused mail
    // keeps them, and the same object is sent below.
    EXPECT_NE(mail.Send(true), B_OK);

    setenv("EMAIL", "me@x.org", 1);
    mail.SetToThisAccount();
    ASSERT_EQ(mail.Send(true), B_OK);
    const std::string sent = tools.TakeRun("sendmail");
    // The body goes in base64: "Dear Ann, 2 cards."
    for (const char* text :
         {"To: me@x.org", "Subject: 2 cards", "RGVhciBBbm4sIDIgY2FyZHMu", "card.vcf"})
        EXPECT_NE(sent.find(text), sent.npos) << text;
}

// The mail handed to the mail system, whole: its header, its body and a card attached, as
// `sendmail -t -i` gets them.
TEST(Mail, HandsOverTheMailKeptBesideThisTest) {
    FakeTools tools;
    tools.Add("sendmail");
    WriteFile(HomePath("Ann Lee.vcf"), "BEGIN:VCARD\r\nN:Lee;Ann\r\nEND:VCARD\r\n");
    qMail mail;
    setenv("EMAIL", "me@x.org", 1);
    mail.SetToThisAccount();
    mail.SetSubject("Cards of %s", "Ann Lée");
    mail.SetContent("Dear Ann,\n\nhere is your card.\n");
    mail.AddAttachment(HomePath("Ann Lee.vcf").c_str());
    ASSERT_EQ(mail.Send(true), B_OK);
    const std::string sent = tools.TakeRun("sendmail");
    const std::string expected = SourcePath("tests/services/mail/data/sent.expected");
    // With the variable set, the test rewrites its expected file and compares nothing. Without it
    // the match is exact, so a mail must come out the same on every run.
    if (std::getenv("TIDEWATER_WRITE_EXPECTED"))
        WriteFile(expected, sent);
    else
        EXPECT_EQ(sent, ReadFile(expected)) << expected;
}

class Emailer : public testing::Test {
protected:
    // False also when a mail is asked for or the chooser opens; true comes back only when the user
    // chooses to edit the contact.
    bool Send() { return ContactEmailer().Send(m_kinds.Kinds(), &m_contact); }

    pimEmail* Add(const char* address) {
        return m_contact.Emails().Add(m_kinds.Kinds().First()->Uid(), address, false);
    }

    // Takes the requests out of the application, so each call sees only those made since the last.
    Texts Recipients() {
        Texts recipients;
        for (const BMessage& request : m_application.Take(MSG_EMAIL_TO))
            recipients.push_back(request.FindString("mailto"));
        return recipients;
    }

    driver::ListeningApplication m_application;
    SharedEmailAccountData m_kinds{NOTIFY_EMAIL_ACCOUNTS};
    pimContact m_contact;
};

TEST_F(Emailer, WritesToTheOnlyOrDefaultAddressAndOtherwiseAsks) {
    Add("");
    Add("a@x");
    EXPECT_FALSE(Send());
    pimEmail* second = Add("b@y");
    second->SetDefault(true);
    EXPECT_FALSE(Send());
    EXPECT_EQ(Recipients(), (Texts{"a@x", "b@y"}));

    // Two usable addresses and no default open the chooser, and Send returns without waiting for
    // it. Row 1 is b@y, as the empty address has no row. Only the pass that clicks "send" leaves a
    // request.
    second->SetDefault(false);
    for (const char* button : {"cancel", "send"}) {
        EXPECT_FALSE(Send());
        BWindow* chooser = driver::WaitForWindow("E-mail Accounts");
        EXPECT_FALSE(driver::Get<BButton>(chooser, "send")->IsEnabled());
        auto* table = driver::Get<EmailTable>(chooser, "list");
        driver::Change(chooser, [&] { table->Select(1); });
        driver::Click(chooser, button);
        EXPECT_EQ(driver::FindWindow("E-mail Accounts"), nullptr);
    }
    EXPECT_EQ(Recipients(), Texts{"b@y"});
}

TEST_F(Emailer, OffersToEditAContactWithoutAUsableAddress) {
    for (const bool edit : {false, true}) {
        // Send waits for the alert, so it has to run on a thread of its own while this one
        // answers.
        auto answer = std::async(std::launch::async, [&] { return Send(); });
        driver::AnswerAlert(edit ? "Edit…" : "Cancel");
        EXPECT_EQ(answer.get(), edit);
        // An empty default hides the other addresses.
        Add("")->SetDefault(true);
        Add("a@x");
    }
    EXPECT_EQ(Recipients(), Texts{});
}

} // namespace
