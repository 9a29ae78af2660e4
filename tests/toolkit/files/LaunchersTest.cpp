/*
 * Checks what outside programs receive when a web or mail link is opened. Fake tools record their
 * runs, and TakeRun returns the arguments with a newline after each, which shows where one
 * argument ends and the next begins. The last test drives two link views with the mouse and
 * follows their colours.
 */
#include "toolkit/shell/Launchers.h"

#include "../widgets/OwnerWindow.h"
#include "platform/storage/BMimeType.h"
#include "platform/storage/entry_ref.h"
#include "support/FakeTools.h"
#include "support/TestPaths.h"
#include "toolkit/Colors.h"
#include "toolkit/widgets/labels/WebLinkStringView.h"

#include <gtest/gtest.h>

using namespace driver;

TEST(Launchers, AWebAddressNeverBecomesAnOption) {
    FakeTools tools;
    tools.Add("xdg-open");
    WebLinkTo("https://example.org/a b;c");
    EXPECT_EQ(tools.TakeRun("xdg-open"), "https://example.org/a b;c\n");
    WebLinkTo("--remote=x");
    EXPECT_EQ(tools.TakeRun("xdg-open"), "http://--remote=x\n");
}

TEST(Launchers, TheMailProgramGetsEachTextAsOneArgument) {
    constexpr char kSignature[] = "application/x-test-mailer";
    FakeTools tools;
    tools.Add("mailer");
    const entry_ref program(HomePath("fake-tools/mailer"));
    ASSERT_EQ(BMimeType(kSignature).SetAppHint(&program), B_OK);

    EmailToCommand("-a@x", "Say \"hi\"; rm $HOME", "it's `me`", kSignature);
    EXPECT_EQ(tools.TakeRun("mailer"),
              "mailto:-a@x\n-subject\nSay \"hi\"; rm $HOME\n-body\nit's `me`\n");
    // A null subject or body leaves out its option as well.
    EmailToCommand("a@x", nullptr, nullptr, kSignature);
    EXPECT_EQ(tools.TakeRun("mailer"), "mailto:a@x\n");
    // Unlike EmailToCommand, EmailTo joins each option and its quoted text into one argument.
    EmailTo("a@x", "Hello there", "Text", kSignature);
    EXPECT_EQ(tools.TakeRun("mailer"), "mailto:a@x\n-subject \"Hello there\"\n-body \"Text\"\n");
}

TEST(Launchers, ALinkOpensOnlyWhenTheButtonIsReleasedOverIt) {
    FakeTools tools;
    tools.Add("xdg-open");
    tools.Add("xdg-email");
    auto* web = new WebLinkStringView(BRect(10, 10, 150, 25), "web", "Site", "http://first.example",
                                      WebLinkStringView::kWeb, 10);
    auto* mail = new WebLinkStringView(BRect(10, 40, 150, 55), "mail", "Write", "a@x", 0, 10);
    const auto window = Show(new OwnerWindow({web, mail}));
    const auto turns = [&](BView* link, rgb_color color) {
        return WaitUntil([&] {
            bool same = false;
            Inspect(window.get(), [&] { same = link->HighColor() == color; });
            return same;
        });
    };

    PressMouse(web);
    EXPECT_TRUE(turns(web, red_color));
    // The point lies outside the link, so the colour goes back to blue and the release opens
    // nothing: the next recorded run is that of the second address.
    MoveMouse({web, {200, 100}});
    EXPECT_TRUE(turns(web, blue_color));
    ReleaseMouse();

    Change(window.get(), [&] { web->SetValue("Other", "http://second.example"); });
    Click(web);
    EXPECT_TRUE(turns(web, {255, 0, 255}));
    EXPECT_EQ(tools.TakeRun("xdg-open"), "http://second.example\n");
    Click(mail);
    EXPECT_EQ(tools.TakeRun("xdg-email"), "mailto:a@x\n");
}
