/*
 * Sends messages and mail to programs outside the platform, with fake tools in their place that
 * record how they were run. The messenger tests compare the recorded arguments with what a
 * browser, file manager or mailer request should turn into, above all where an address holds
 * characters that a shell or an option parser would act on. The mail tests check the text given to
 * sendmail and what Send returns when it cannot deliver.
 */
#include "platform/device/OutsidePrograms.h"
#include "platform/app/BMessage.h"
#include "platform/app/BMessenger.h"
#include "platform/device/BMailMessage.h"
#include "platform/device/ChildProcess.h"
#include "platform/storage/entry_ref.h"
#include "support/FakeTools.h"
#include "support/TestPaths.h"

#include <cstdlib>
#include <gmock/gmock.h>
#include <unistd.h>

using testing::HasSubstr;
using testing::StartsWith;

TEST(OutsidePrograms, TheBrowserGetsOneHarmlessArgument) {
    FakeTools tools;
    tools.Add("xdg-open");
    // Spaces and shell characters have to stay within a single argument. An address without a
    // scheme gets one in front, so "--manual" can no longer be taken for an option.
    const std::pair<const char*, const char*> cases[] = {
        {"https://example.org/?a=$(b) c", "https://example.org/?a=$(b) c\n"},
        {"www.example.org:8080/x", "http://www.example.org:8080/x\n"},
        {"--manual", "http://--manual\n"},
    };
    for (const auto& [address, expected] : cases) {
        BMessage request(B_ARGV_RECEIVED);
        request.AddString("argv", "browser");
        request.AddString("argv", address);
        ASSERT_EQ(BMessenger(kBrowserSignature).SendMessage(&request), B_OK);
        EXPECT_EQ(tools.TakeRun("xdg-open"), expected);
    }
}

TEST(OutsidePrograms, TheFileManagerOpensAnEntryOrShowsItsFolder) {
    FakeTools tools;
    tools.Add("xdg-open");
    const entry_ref ref(HomePath("folder/a file"));
    WriteFile(ref.Path(), "");
    BMessage request(B_REFS_RECEIVED);
    request.AddRef("refs", &ref);
    BMessenger(kFileManagerSignature).SendMessage(&request);
    EXPECT_EQ(tools.TakeRun("xdg-open"), HomePath("folder/a file\n"));
    // The same reference goes out again under another code, and now its folder is opened instead
    // of the file.
    request.what = kShowEntryInfo;
    BMessenger(kFileManagerSignature).SendMessage(&request);
    EXPECT_EQ(tools.TakeRun("xdg-open"), HomePath("folder\n"));
}

TEST(OutsidePrograms, TheMailerTakesBothOptionFormsAndAnAddressCannotAttachFiles) {
    FakeTools tools;
    tools.Add("xdg-email");
    BMessage request(B_ARGV_RECEIVED);
    // One option has its value in the next argument, so the subject is literally "-body". The
    // other holds option and value together and loses only the outer quotes, leaving a&"b". The ?
    // and = of the address are escaped, so attach stays part of the address.
    for (const char* argument :
         {"mailer", "mailto:a@x?attach=/f", "-subject", "-body", "-body \"a&\"b\"\""})
        request.AddString("argv", argument);
    ASSERT_EQ(BMessenger(kMailerSignature).SendMessage(&request), B_OK);
    EXPECT_EQ(tools.TakeRun("xdg-email"),
              "mailto:a@x%3Fattach%3D%2Ff?subject=-body&body=a%26%22b%22\n");

    const BPath mailer = OutsidePrograms::Find(kMailerSignature);
    // An apostrophe alone is legal in an address and has to pass. The refused ones use it, or its
    // octal code 47, to begin an attachment field.
    EXPECT_TRUE(ChildProcess::Run({mailer.Path(), "mailto:o'brien@x"}));
    for (const char* address : {"mailto:a@x',attachment='/f", "mailto:a@x\\0047,attachment=/f"})
        EXPECT_FALSE(ChildProcess::Run({mailer.Path(), address})) << address;
}

TEST(MailMessage, GoesToSendmailAndReportsARefusal) {
    FakeTools tools;
    tools.Add("sendmail");
    WriteFile(HomePath("my card.vcf"), "card");
    BMailMessage mail;
    EXPECT_NE(mail.Send(true), B_OK);
    // The line break becomes a space, so the text after it cannot turn into a Bcc header of its
    // own.
    mail.AddHeaderField("To: ", "a@x\nBcc: b@x");
    mail.AddHeaderField("Subject: ", "Grüße");
    mail.AddContent("Hello", 5);
    mail.AddEnclosure(HomePath("my card.vcf").c_str());
    ASSERT_EQ(mail.Send(true), B_OK);
    const std::string run = tools.TakeRun("sendmail");
    EXPECT_THAT(run, StartsWith("-t\n-i\nTo: a@x Bcc: b@x\nSubject: =?UTF-8?B?R3LDvMOfZQ==?=\n"));
    EXPECT_THAT(run, HasSubstr("\n\nSGVsbG8=\n"));
    EXPECT_THAT(run, HasSubstr("text/x-vcard"));
    EXPECT_THAT(run, HasSubstr("my%20card.vcf"));

    tools.Add("sendmail", 75);
    EXPECT_NE(mail.Send(true), B_OK);
}

TEST(MailMessage, FailsWhenThereIsNoSendmail) {
    if (access("/usr/sbin/sendmail", X_OK) == 0)
        GTEST_SKIP() << "this machine has a mail system, which would send the mail";
    // Copied into a string, because a pointer from getenv may not outlive the setenv below, and
    // the value is needed to restore PATH.
    const std::string path = std::getenv("PATH");
    const std::string empty = HomePath("no-tools");
    WriteFile(empty + "/placeholder", "");
    setenv("PATH", empty.c_str(), 1);
    BMailMessage mail;
    mail.AddHeaderField("To: ", "a@x");
    mail.AddContent("Hello", 5);
    EXPECT_EQ(mail.Send(true), B_LAUNCH_FAILED);
    setenv("PATH", path.c_str(), 1);
}
