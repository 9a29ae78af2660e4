/*
 * Exercises the synchronization window: finding a handheld, checking how fields are mapped,
 * starting and canceling a transaction, and purging sync marks. Some steps go through clicks,
 * others call the window's own methods or set its menus directly under Change. No handheld takes
 * part; plain files stand in for the serial ports.
 */
#include "FindingFixture.h"

#include "model/records/pimPropertyList.h"
#include "platform/interface/menus/BMenuItem.h"
#include "services/sync/ContactSyncWindow.h"
#include "services/sync/PalmSyncView.h"
#include "toolkit/widgets/menus/LibMenuButton.h"

#include <cstdlib>
#include <fstream>

using namespace driver;

namespace {

// The cast relies on the title: the window called "Synchronization" has to be a ContactSyncWindow.
ContactSyncWindow* Open(const RunningPlanner& planner) {
    planner.Post(MSG_SHOW_SYNC_WINDOW);
    return static_cast<ContactSyncWindow*>(WaitForWindow("Synchronization"));
}

TEST(SyncWindow, StartsATransactionOnlyWithAHandheldAndASoundMapping) {
    const RunningPlanner planner;
    // Makes two empty files that show up as ports a and b. The environment variable must be set.
    for (const char* port : {"/a", "/b"})
        std::ofstream(std::getenv("TIDEWATER_SERIAL_DIR") + std::string(port));
    ContactSyncWindow* window = Open(planner);
    // Two clicks put the box back as it was, and the sync button is still disabled because no
    // handheld has been found.
    Click(window, "addresses");
    Click(window, "addresses");
    EXPECT_FALSE(IsEnabled(window, "sync_button"));
    Click(window, "palm_check");
    EXPECT_FALSE(IsEnabled(window, "palm_check"));
    EXPECT_EQ(window->DevicePath(), "/dev/ports/b");

    // Null user data reads as a handheld that was never synchronized.
    window->SetUserData(nullptr);
    EXPECT_EQ(Caption(window, "note"), "Last Syncronization : Never");
    auto* settings = Get<PalmSyncView>(window, "PalmSyncView");
    const auto mapToFirstKind = [&](int32 row) {
        // Items 0 and 1 are "None" and the separator, so 2 is the first real kind.
        Change(window, [&] { settings->Field(row).kind->SetItem(2); });
    };
    Change(window, [&] { settings->Field(0).kind->SetLabel("Work"); });
    mapToFirstKind(0);
    // Both fields now point to the same kind, which the window refuses, naming the field by its
    // label.
    mapToFirstKind(1);
    Click(window, "sync_button");
    EXPECT_TRUE(AnswerAlert("OK").starts_with("The Address item labeled 'Work' is mapped"));

    PickFromField(window, "phone1_choice", "E-mail");
    // A new choice resets the kind to "None", so the field has to be mapped again. It now means an
    // e-mail kind and no longer clashes with the first field.
    Inspect(window, [&] { EXPECT_STREQ(settings->Field(1).kind->Text(), "None"); });
    mapToFirstKind(1);
    Click(window, "sync_button");
    // While a transaction runs, the window is modal and purging is disabled.
    EXPECT_EQ(window->Feel(), B_MODAL_APP_WINDOW_FEEL);
    EXPECT_FALSE(IsEnabled(window, "purge_button"));

    Click(window, "pam_check");
    // Canceling restores the normal feel but leaves the sync button disabled until the addresses
    // box is clicked.
    EXPECT_EQ(Caption(window, "note"), "Transaction canceled.");
    EXPECT_EQ(window->Feel(), B_NORMAL_WINDOW_FEEL);
    EXPECT_FALSE(IsEnabled(window, "sync_button"));
    Click(window, "addresses");
    EXPECT_TRUE(IsEnabled(window, "sync_button"));
}

TEST(SyncWindow, FieldMenusTakeTheirChoicesAndAFieldReportsItsState) {
    const RunningPlanner planner;
    ContactSyncWindow* window = Open(planner);
    auto* settings = Get<PalmSyncView>(window, "PalmSyncView");
    const auto labels = [](const LibMenuField* menu) {
        std::vector<std::string> found;
        found.reserve(menu->CountItems());
        for (int32 index = 0; index < menu->CountItems(); ++index)
            found.emplace_back(menu->ItemAt(index)->Label());
        return found;
    };
    Change(window, [&] {
        const PalmSyncView::FieldRow& row = settings->Field(0);
        pimPropertyList properties;
        for (const char* label : {"Boat", "Mooring"}) {
            auto* property = new pimProperty;
            property->SetLabel(label);
            properties.Insert(property);
        }
        ContactSyncWindow::SetCustom(row.kind, properties);
        // The empty label is the separator between "None" and the custom labels.
        EXPECT_EQ(labels(row.kind->MenuField()),
                  (std::vector<std::string>{"None", "", "Boat", "Mooring"}));

        BMessage choices;
        for (const char* choice : {"Phone", "E-mail", "Fax"})
            choices.AddString("choice", choice);
        ContactSyncWindow::SetChoices(row.choice, &choices, "choice");
        EXPECT_EQ(labels(row.choice), (std::vector<std::string>{"Phone", "E-mail", "Fax"}));

        row.choice->SetItem(2);
        row.kind->SetItem(3);
        BMessage archive;
        // The state holds the positions of the choice and the kind, here "Fax" at 2 and "Mooring"
        // at 3, and nothing is added to the archive.
        EXPECT_EQ(window->AddState(0, archive), (ContactSyncWindow::FieldState{2, 3}));
        EXPECT_TRUE(archive.IsEmpty());
    });
}

TEST(SyncWindow, PurgeRemovesTheMarksFromTheFile) {
    RunningPlanner planner(
        {.contacts = 3, .events = 2, .finish = [](ContactDataLooper& store) {
             // Marks two of the three contacts and neither event, which gives the counts in the
             // first report.
             for (const uint32 uid : {1, 3})
                 store.contacts.FindByUid(uid, false)->AddSyncSource(BMessage(KIND_HANDHELD_SYNC));
         }});
    Click(Open(planner), "purge_button");
    // Canceling must leave the marks alone, or the first report below would find nothing to purge.
    AnswerAlert("Cancel");
    for (const char* report :
         {"2 contacts and 0 events were purged", "There were no contacts or events to purge"}) {
        Click(Open(planner), "purge_button");
        AnswerAlert("Purge");
        EXPECT_EQ(AnswerAlert("OK"), report);
        // The second round reads the file afresh, so its report shows that the marks are gone from
        // there and not just from memory.
        planner.Restart();
    }
}

} // namespace
