#include "FindingFixture.h"

#include "services/sync/ContactSyncWindow.h"
#include "services/sync/PalmSyncView.h"
#include "toolkit/widgets/LibMenuButton.h"

#include <cstdlib>
#include <fstream>

using namespace driver;

namespace {

ContactSyncWindow* Open(const RunningPlanner& planner) {
    planner.Post(MSG_SHOW_SYNC_WINDOW);
    return static_cast<ContactSyncWindow*>(WaitForWindow("Synchronization"));
}

TEST(SyncWindow, StartsATransactionOnlyWithAHandheldAndASoundMapping) {
    const RunningPlanner planner;
    for (const char* port : {"/a", "/b"})
        std::ofstream(std::getenv("TIDEWATER_SERIAL_DIR") + std::string(port));
    ContactSyncWindow* window = Open(planner);
    Click(window, "addresses");
    Click(window, "addresses");
    EXPECT_FALSE(IsEnabled(window, "sync_button"));
    Click(window, "palm_check");
    EXPECT_FALSE(IsEnabled(window, "palm_check"));
    EXPECT_EQ(window->DevicePath(), "/dev/ports/b");

    window->SetUserData(nullptr);
    EXPECT_EQ(Caption(window, "note"), "Last Syncronization : Never");
    auto* settings = Get<PalmSyncView>(window, "PalmSyncView");
    const auto mapToFirstKind = [&](int32 row) {
        Change(window, [&] { settings->Field(row).kind->SetItem(2); });
    };
    Change(window, [&] { settings->Field(0).kind->SetLabel("Work"); });
    mapToFirstKind(0);
    mapToFirstKind(1);
    Click(window, "sync_button");
    EXPECT_TRUE(AnswerAlert("OK").starts_with("The Address item labeled 'Work' is mapped"));

    PickFromField(window, "phone1_choice", "E-mail");
    Inspect(window, [&] { EXPECT_STREQ(settings->Field(1).kind->Text(), "None"); });
    mapToFirstKind(1);
    Click(window, "sync_button");
    EXPECT_EQ(window->Feel(), B_MODAL_APP_WINDOW_FEEL);
    EXPECT_FALSE(IsEnabled(window, "purge_button"));

    Click(window, "pam_check");
    EXPECT_EQ(Caption(window, "note"), "Transaction canceled.");
    EXPECT_EQ(window->Feel(), B_NORMAL_WINDOW_FEEL);
    EXPECT_FALSE(IsEnabled(window, "sync_button"));
    Click(window, "addresses");
    EXPECT_TRUE(IsEnabled(window, "sync_button"));
}

TEST(SyncWindow, PurgeRemovesTheMarksFromTheFile) {
    RunningPlanner planner(
        {.contacts = 3, .events = 2, .finish = [](ContactDataLooper& store) {
             for (const uint32 uid : {1, 3})
                 store.contacts.FindByUid(uid, false)->AddSyncSource(BMessage(KIND_HANDHELD_SYNC));
         }});
    Click(Open(planner), "purge_button");
    AnswerAlert("Cancel");
    for (const char* report :
         {"2 contacts and 0 events were purged", "There were no contacts or events to purge"}) {
        Click(Open(planner), "purge_button");
        AnswerAlert("Purge");
        EXPECT_EQ(AnswerAlert("OK"), report);
        planner.Restart();
    }
}

} // namespace
