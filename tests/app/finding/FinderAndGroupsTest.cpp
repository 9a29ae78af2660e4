/*
 * Checks the quick contact finder and the groups window, which share the finder as their way of
 * choosing contacts. A finder request carries the looper that asked, and the chosen contacts go
 * back to it, be it a card, an event editor or the groups window. The tests watch the lists while
 * contacts are changed, deleted or saved in bulk, and read stored records to see that choices
 * last. Names settles the planner before reading, so its result reflects the messages sent before
 * it.
 */
#include "FindingFixture.h"

#include "calendar/editor/EventWindowCommands.h"
#include "card/CardCommands.h"
#include "card/tabs/AttachmentsView.h"
#include "card/tabs/TabCommands.h"
#include "contacts/ContactList.h"
#include "model/settings/lists/SharedGroupsData.h"
#include "model/store/SaveRequest.h"
#include "parts/UidListItem.h"
#include "parts/pimInfoView.h"
#include "platform/interface/BClipboard.h"
#include "platform/interface/controls/BTabView.h"

using namespace driver;

namespace {

constexpr char kFinder[] = "Find Contact";
constexpr char kMembers[] = "contacts/list";

sample::Content Records() {
    return {.finish = [](ContactDataLooper& store) {
        store.groups.Groups().Create()->SetName("Friends");
        // Groups are kept as a preference, not as records, so they are stored explicitly.
        store.StorePreference(store.groups);
        // Chosen for the search text "sm": it finds Smith and, whatever the case, SMALL, but not
        // Asmus, because a last name has to start with it.
        const char* people[][3] = {
            {"Jo", "Smith", "a@x"}, {"Al", "SMALL", "b@y"}, {"Joy", "Asmus", "c@z"}};
        for (const auto& [first, last, email] : people) {
            pimContact* contact = store.contacts.Create();
            contact->Name().SetFirst(first);
            contact->Name().SetLast(last);
            contact->Emails().Add(1, email, true);
        }
    }};
}

/// A selected row has a star in front.
Texts Names(const RunningPlanner& planner, BWindow* window, const char* list = "list") {
    planner.Settle();
    return Read<ContactList>(window, list, [](const ContactList& rows) {
        Texts names;
        // RowAt gives null past the last row, which ends the loop.
        for (int32 index = 0; const UidListItem* row = rows.RowAt(index); ++index)
            names.push_back((row->IsSelected() ? "*" : "") + std::string(row->Text()));
        return names;
    });
}

BMessage FinderRequest(uint32 command, BLooper* asker) {
    BMessage request(command);
    request.AddPointer("return", asker);
    return request;
}

// Also checks that adding and copying are disabled until a group is selected.
BWindow* OpenFirstGroup(const RunningPlanner& planner) {
    PickMenuItem(planner.Window(), {"Contact", "Groups…"});
    BWindow* window = WaitForWindow("Groups");
    EXPECT_FALSE(IsEnabled(window, "add_button"));
    EXPECT_FALSE(IsEnabled(window, "clipboard"));
    Click(RowSpot(window, "groups", 0));
    return window;
}

// Typing selects the matches, so the action button hands over all of them at once: "sm" gives two
// contacts, "smith" one.
void PickInFinder(const char* lastName) {
    BWindow* finder = WaitForWindow(kFinder);
    Type(lastName);
    Click(finder, "action_btn");
    Click(finder, "cancel_btn");
}

std::string ClipboardText() {
    // The empty string and zero size make a clipboard without text yield an empty result.
    const void* text = "";
    ssize_t size = 0;
    be_clipboard->Lock();
    be_clipboard->Data()->FindData("text/plain", B_MIME_TYPE, &text, &size);
    // The data still belongs to the clipboard's message, so it is copied before the lock is
    // released.
    std::string copy(static_cast<const char*>(text), static_cast<size_t>(size));
    be_clipboard->Unlock();
    return copy;
}

TEST(QuickFinder, ListsAsTheUserTypesAndFollowsTheContacts) {
    const RunningPlanner planner(Records());
    planner.Post(FinderRequest(MSG_QUICK_CONTACT_FIND, planner.Window()));
    BWindow* finder = WaitForWindow(kFinder);
    // A space alone lists nobody, and it does not get in the way of the letters typed after it.
    Type(" ");
    EXPECT_EQ(Names(planner, finder), Texts());
    EXPECT_FALSE(IsEnabled(finder, "action_btn"));
    Type("sm");
    EXPECT_EQ(Names(planner, finder), (Texts{"*Jo Smith", "*Al SMALL"}));

    const float height = finder->Frame().Height();
    // The first click opens the lower part and adds 100 to the height; the second takes it away
    // again.
    for (const float growth : {100.0F, 0.0F}) {
        Click(finder, "low_tabs_toggle");
        EXPECT_EQ(finder->Frame().Height(), height + growth);
    }

    planner.Locked([&] { planner->contacts.FindByUid(2, false)->Name().SetLast("Large"); });
    RequestSave(KIND_CONTACT, {2});
    DeleteRecord(planner, KIND_CONTACT, 1);
    // The deleted Jo Smith is gone, but Al stays under his new name although "Large" does not
    // match "sm". Listed rows are updated without a new search.
    EXPECT_EQ(Names(planner, finder), Texts{"*Al Large"});
    EXPECT_EQ(Read<pimInfoView>(finder, "info_view", [](auto& view) { return view.Uid(); }), 2U);
    // Typing does search again, now for "smi", and neither Large nor Asmus fits.
    Type("i");
    EXPECT_EQ(Names(planner, finder), Texts());

    Click(finder, "cancel_btn");
    EXPECT_EQ(driver::FindWindow(kFinder), nullptr);
    planner.Post(FinderRequest(MSG_QUICK_CONTACT_FIND, planner.Window()));
    // The reopened finder starts afresh, so these letters are not added to the earlier ones.
    Type("as");
    EXPECT_EQ(Names(planner, finder), Texts{"*Joy Asmus"});

    OpenNewFile(planner);
    EXPECT_EQ(Names(planner, finder), Texts());
}

TEST(QuickFinder, ServesTheWindowThatAskedLast) {
    const RunningPlanner planner(Records());
    BMessage request = FinderRequest(MSG_QUICK_CONTACT_FIND, ContactData::data);
    planner.Post(request);
    BWindow* finder = WaitForWindow(kFinder);
    Type("sm");

    request = FinderRequest(MSG_QUICK_CONTACT_FIND, planner.Window());
    // With "single" the two matches stay listed but lose their stars, and the button for choosing
    // all is disabled.
    request.AddBool("single", true);
    planner.Post(request);
    EXPECT_EQ(Names(planner, finder), (Texts{"Jo Smith", "Al SMALL"}));
    EXPECT_FALSE(IsEnabled(finder, "all_btn"));

    // The first asker has been replaced, so its request to close is ignored; the one from the
    // latest asker works.
    planner.Post(FinderRequest(MSG_QUICK_CONTACT_CLOSE, ContactData::data));
    EXPECT_EQ(driver::FindWindow(kFinder), finder);
    planner.Post(FinderRequest(MSG_QUICK_CONTACT_CLOSE, planner.Window()));
    EXPECT_EQ(driver::FindWindow(kFinder), nullptr);
    // Closing just hides the finder: the pointer remains usable and the rows are still there.
    EXPECT_EQ(Names(planner, finder).size(), 2U);
}

TEST(QuickFinder, GivesTheCardAttachmentsAndTheEventAttendees) {
    const RunningPlanner planner(Records());
    const auto command = [](BWindow* window, uint32 code) {
        Change(window, [&] { window->PostMessage(code); });
    };

    planner.Post(WithUid(MSG_EDIT_CONTACT, 3));
    // The window opened last is at the back of the list, here the card and further down the event
    // editor.
    BWindow* card = ShownWindows().back();
    command(card, MSG_ADDRESS_FILL_FROM);
    // "smi" leaves out SMALL, so Return picks Jo Smith alone. Nobody in the sample has a postal
    // address, and the finder answers with an alert.
    Type("smi\n");
    EXPECT_NE(AnswerAlert("OK").find("defined for Jo Smith"), std::string::npos);
    // The finder is still open and holds "smi", which would otherwise come before the next text
    // typed.
    Click(driver::FindWindow(kFinder), "clear");
    Click(card, "low_tabs_toggle");
    auto* tabs = Get<BTabView>(card, "bottom_tabs");
    // Finds the attachments tab by the type of its view, so the test does not depend on the order
    // of the tabs.
    Change(card, [&] {
        for (int32 index = 0; index < tabs->CountTabs(); ++index) {
            if (dynamic_cast<AttachmentsView*>(tabs->ViewForTab(index)))
                tabs->Select(index);
        }
    });
    command(card, MSG_ATTACH_CONTACT);
    PickInFinder("sm");
    command(card, MSG_CARD_OK);
    planner.Settle();
    EXPECT_EQ(pimContact(planner.Stored(KIND_CONTACT, 3)).Attachments().Size(), 2);

    planner.Post(MSG_NEW_EVENT);
    BWindow* editor = ShownWindows().back();
    Type("Lunch");
    command(editor, MSG_ATTENDEE_ADD);
    // Return takes the place of the action button, and both selected matches become attendees.
    Type("sm\n");
    command(editor, MSG_EVENT_OK);
    planner.Settle();
    EXPECT_EQ(pimEvent(planner.Stored(KIND_EVENT, 1)).Attendees().Size(), 2);
    EXPECT_EQ(driver::FindWindow(kFinder), nullptr);
}

TEST(Groups, MembersAreAddedCopiedAndRemovedForGood) {
    RunningPlanner planner(Records());
    BWindow* window = OpenFirstGroup(planner);
    // The second round picks Jo Smith again, who must not appear twice.
    for (const char* lastName : {"sm", "smith"}) {
        Click(window, "add_button");
        PickInFinder(lastName);
    }
    EXPECT_EQ(Names(planner, window, kMembers), (Texts{"Jo Smith", "Al SMALL"}));
    Click(window, "clipboard");
    PickFromOpenMenu({"E-mail Deliminated"});
    EXPECT_EQ(ClipboardText(), "a@x, b@y");

    // Moves the groups window aside, so that the dragged row of the main window is not covered.
    Change(window, [&] { window->MoveTo(20, 780); });
    // Row 2 is Joy Asmus, the one contact not yet in the group.
    Drag(RowSpot(planner.Window(), planner.Window()->Table()->Name(), 2), Get(window, kMembers));
    planner.Settle();
    // After a restart the members come from the file, which shows that both the picked and the
    // dragged ones were saved.
    planner.Restart();
    window = OpenFirstGroup(planner);
    EXPECT_EQ(Names(planner, window, kMembers), (Texts{"Jo Smith", "Al SMALL", "Joy Asmus"}));

    Click(RowSpot(window, kMembers, 0));
    Click(window, "remove_button");
    // Deleting a contact takes it off the list, just as removing the selected Jo Smith did, so Al
    // is left.
    DeleteRecord(planner, KIND_CONTACT, 3);
    EXPECT_EQ(Names(planner, window, kMembers), Texts{"Al SMALL"});
    // Removal from the group keeps the contact itself and clears its stored membership.
    EXPECT_TRUE(pimContact(planner.Stored(KIND_CONTACT, 1)).Groups().IsEmpty());

    OpenNewFile(planner);
    EXPECT_EQ(Names(planner, window, kMembers), Texts());
    EXPECT_FALSE(IsEnabled(window, "add_button"));
}

TEST(Groups, AContactThatJoinsElsewhereIsAppendedInALargeFile) {
    sample::Content content = Records();
    // The 1501 sample contacts come before those of Records, so Jo Smith has uid 1502.
    content.contacts = 1501;
    const RunningPlanner planner(content);
    BWindow* window = OpenFirstGroup(planner);
    planner.Locked([&] {
        const uint32 group = planner->groups.Groups().First()->Uid();
        planner->contacts.FindByUid(1502, false)->Groups().Add(group);
    });
    // Contact 6 is not in the group and 1502 is named twice, yet exactly one row may appear.
    RequestSave(KIND_CONTACT, {6, 1502, 1502});
    EXPECT_EQ(Names(planner, window, kMembers), Texts{"Jo Smith"});
}

// A batch of many contacts reaches the windows in a few notifications, each naming many of them.
TEST(Groups, EveryContactOfALargeBatchReachesTheWindows) {
    sample::Content content = Records();
    // Together with the three from Records this makes 703, with Al SMALL at uid 702.
    content.contacts = 700;
    const RunningPlanner planner(content);
    BWindow* window = OpenFirstGroup(planner);
    planner.Post(FinderRequest(MSG_QUICK_CONTACT_FIND, planner.Window()));
    BWindow* finder = WaitForWindow(kFinder);
    Type("sm");
    EXPECT_EQ(Names(planner, finder), (Texts{"*Jo Smith", "*Al SMALL"}));

    std::vector<uint32> uids;
    planner.Locked([&] {
        const uint32 group = planner->groups.Groups().First()->Uid();
        for (pimContact* contact : planner->contacts) {
            contact->Groups().Add(group);
            uids.push_back(contact->Uid());
        }
        // "Smart" still begins with "sm", so the open finder must show the new name in the same
        // row.
        planner->contacts.FindByUid(702, false)->Name().SetLast("Smart");
    });
    RequestSave(KIND_CONTACT, uids);
    // A notification that is lost or cut short would leave fewer rows than uids.
    EXPECT_EQ(Names(planner, window, kMembers).size(), uids.size());
    EXPECT_EQ(Names(planner, finder), (Texts{"*Jo Smith", "*Al Smart"}));
}

} // namespace
