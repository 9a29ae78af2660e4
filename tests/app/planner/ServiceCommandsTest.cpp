/*
 * Posts service commands to a running planner, or picks them from its menus, and checks the window
 * that opens or the outside program that is run. TextOf reads a text view of such a window, and
 * ExpectRun looks into what a fake tool recorded. The tests cover tips, contact info, file
 * properties, small dialogs, and the handing over of mail, bookmarks, manual pages and maps.
 */
#include "model/Commands.h"
#include "model/settings/SettingsFolder.h"
#include "model/settings/recordlists/SharedContactList.h"
#include "parts/pimInfoView.h"
#include "platform/interface/text/BTextView.h"
#include "services/dialogs/FilePropertiesView.h"
#include "support/FakeTools.h"
#include "support/TestPaths.h"
#include "support/planner/RunningPlanner.h"
#include "toolkit/shell/ShellCommands.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace {

BMessage ForContact(uint32 command, int32 uid) {
    BMessage message(command);
    message.AddInt32("uid", uid);
    return message;
}

std::string TextOf(BWindow* window, const char* view) {
    auto* textView = driver::Get<BTextView>(window, view);
    std::string text;
    // The text is copied inside Inspect because the pointer from Text() belongs to the view and
    // may not outlast a later change.
    driver::Inspect(window, [&] { text = textView->Text(); });
    return text;
}

// Looks for each text anywhere in one recorded run, in no particular order, and prints the whole
// run when one is absent.
void ExpectRun(FakeTools& tools, const char* tool, const std::vector<std::string>& texts) {
    const std::string run = tools.TakeRun(tool);
    for (const std::string& text : texts)
        EXPECT_NE(run.find(text), run.npos) << text << " is not in " << run;
}

TEST(ServiceCommands, TipsGoOnAfterARestartUntilTheyAreTurnedOff) {
    RunningPlanner planner;
    driver::PickMenuItem(planner.Window(), {"Options", "Tip Of The Day…"});
    BWindow* window = driver::WaitForWindow("TipOfDay");
    const std::string first = TextOf(window, "tip");
    driver::Click(window, "ok_btn");
    driver::PickMenuItem(planner.Window(), {"Options", "Tip Of The Day…"});
    EXPECT_EQ(TextOf(window, "tip"), first);
    // The click toggles the setting: here it turns the tips on, so the window comes up by itself
    // after the restart, and the second click below turns them off again.
    driver::Click(window, "show_next_time");
    driver::Click(window, "ok_btn");

    planner.Restart();
    window = driver::WaitForWindow("TipOfDay");
    EXPECT_NE(TextOf(window, "tip"), first);
    driver::Click(window, "show_next_time");
    driver::Click(window, "ok_btn");

    planner.Restart();
    // A tip window still on its way gets time to appear, as otherwise the null check could pass
    // too early.
    planner.Settle();
    EXPECT_EQ(driver::FindWindow("TipOfDay"), nullptr);
}

TEST(ServiceCommands, ContactInfoShowsOnlyLiveContacts) {
    RunningPlanner planner({.contacts = 3, .events = 2});
    planner.Locked([&] { planner->contacts.FindByUid(2, false)->SetFlags(pimObject::kDeleted); });
    // The three contacts have the uids 1 to 3, so 0 and 99 match none, and 2 has just been marked
    // as deleted.
    for (const int32 uid : {0, 2, 99})
        planner.Post(ForContact(MSG_SHOW_CONTACT_INFO, uid));
    EXPECT_EQ(driver::FindWindow("Contact info"), nullptr);

    BMessage request = ForContact(MSG_SHOW_CONTACT_INFO, 1);
    request.AddPoint("location", BPoint(100, 100));
    planner.Post(request);
    planner.Post(ForContact(MSG_SHOW_CONTACT_INFO, 3));
    BWindow* window = driver::WaitForWindow("Contact info");
    // The window stays where the first request put it, at (100, 100) plus an offset of (8, 20),
    // though the second request gave no location and changed the contact to 3.
    EXPECT_EQ(window->Frame().LeftTop(), BPoint(108, 120));
    EXPECT_EQ(driver::Get<pimInfoView>(window, "info")->Uid(), 3u);
    planner.Post(BMessage(MSG_HIDE_CONTACT_INFO));
    EXPECT_EQ(driver::FindWindow("Contact info"), nullptr);

    // Deleted records count, since they are still in the file.
    driver::PickMenuItem(planner.Window(), {"File", "Properties…"});
    window = driver::WaitForWindow("Properties");
    // Three contacts and two events make 5, with the deleted contact among them.
    EXPECT_STREQ(driver::Get<FilePropertiesView>(window, "view")->Values()[1], "5");
}

TEST(ServiceCommands, FilePropertiesWithoutAnAnswerShowNoMoments) {
    RunningPlanner planner(RunningPlanner::NotStarted{});
    planner.Start(); // The welcome box is up, and the server holds no file.
    planner.Post(BMessage(MSG_FILE_PROPERTIES));
    const auto& values =
        driver::Get<FilePropertiesView>(driver::WaitForWindow("Properties"), "view")->Values();
    // With no answer to go by, the size reads as zero and the moments stay empty instead of
    // showing a made-up date.
    EXPECT_STREQ(values[0], "0.0 bytes");
    EXPECT_STREQ(values[2], "");
    EXPECT_STREQ(values[3], "");
}

TEST(ServiceCommands, OpensTheSmallWindows) {
    RunningPlanner planner;
    planner.Post(BMessage(MSG_SHOW_ABOUT));
    EXPECT_NE(driver::FindWindow("qAboutWindow"), nullptr);
    planner.Post(BMessage(MSG_DIAL_NUMBER));
    EXPECT_EQ(TextOf(driver::WaitForWindow("Dial"), "number"), "");

    BMessage request(MSG_EDIT_PROPERTY);
    request.AddInt16("type", pimProperty::kText);
    // AddPointer stores a bare address, so the cast fixes which base class it points to. A
    // receiver has to read it back as the same type.
    request.AddPointer("owner", static_cast<BLooper*>(planner.Window()));
    planner.Post(request);
    EXPECT_NE(driver::FindWindow("property_editor"), nullptr);
}

TEST(ServiceCommands, HandsMailAndDocumentsToOutsidePrograms) {
    FakeTools tools;
    tools.Add("xdg-email");
    tools.Add("xdg-open");
    const std::string bookmark = EtcPath("Bookmarks/Tide tables 2").Path();
    const std::string page = EtcPath("Manual/1 Start").Path();
    WriteFile(bookmark, "");
    WriteFile(page, "");
    RunningPlanner planner({.finish = [](ContactDataLooper& store) {
        store.contacts.Create()->Emails().Add(1, "-a b@x", false);
        store.contacts.Create()->Name().SetName("Ann Lee");
    }});

    planner.Post(ForContact(MSG_EMAIL_CONTACT, 1));
    // The space becomes %20, and the "mailto:" in front keeps an address that begins with a hyphen
    // from being taken for an option.
    ExpectRun(tools, "xdg-email", {"mailto:-a%20b@x\n"});
    planner.Post(BMessage(MSG_SEND_FEEDBACK));
    ExpectRun(tools, "xdg-email",
              {"subject=Tidewater%20Planner%20Feedback", "%2FQuarry%0A%09Version"});

    BMessage request(MSG_SHOW_BOOKMARK);
    request.AddInt32("index", 1);
    planner.Post(request);
    ExpectRun(tools, "xdg-open", {bookmark + '\n'});
    planner.Post(BMessage(MSG_SHOW_MANUAL_ITEM));
    ExpectRun(tools, "xdg-open", {page});
    request = BMessage(MSG_DISPLAY_MAP);
    request.AddString("address", "1 Quay St #2&3");
    request.AddString("city", "Tromsø");
    planner.Post(request);
    // In the street, "#" becomes %23 and "&" becomes %26, so neither can cut the address short or
    // start another field. The "ø" is sent as its two UTF-8 bytes, C3 and B8.
    ExpectRun(tools, "xdg-open", {"=1%20Quay%20St%20%232%263&city=Troms%C3%B8"});

    // Contact 2 was created with a name but no e-mail address, so the menu command brings up a
    // question, and answering "Edit…" opens the window awaited below.
    planner.Post(ForContact(MSG_SELECT_CONTACT, 2));
    driver::PickMenuItem(planner.Window(), {"Contact", "E-mail…"});
    EXPECT_EQ(driver::AnswerAlert("Edit…"),
              "There are no e-mail accounts defined for 'Ann Lee'.  Do you wish to create one?");
    EXPECT_NE(driver::WaitForWindow("ZuraruvWin"), nullptr);
    unlink(bookmark.c_str());
    unlink(page.c_str());
}

} // namespace
