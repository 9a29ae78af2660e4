/*
 * Drives the Find window through a running planner, with real clicks and keys, and checks the
 * results list, the caption and the stored records. Each test starts from the same sample records;
 * Open picks the contacts or events tab and remembers its criteria and results lists, which the
 * other helpers then use. Add leaves its value in an open edit, so a test goes on either by
 * clicking the find button or by ending the value with a Return.
 */
#include "FindingFixture.h"

#include "finding/FinderView.h"
#include "model/store/SaveRequest.h"

using namespace driver;

namespace {

/// 120 contacts, of which the first three are Smiths with an e-mail address, and three events.
sample::Content Records() {
    // Uids follow the order of creation, and the tests rely on that: contact 2 is Denver Smith,
    // and event 3 is Review.
    return {.finish = [](ContactDataLooper& store) {
        for (const char* city : {"Boston", "Denver", "Austin"}) {
            pimContact* contact = store.contacts.Create();
            contact->Name().SetFirst(city);
            contact->Name().SetLast("Smith");
            contact->Addresses().FindByUid(1, true)->SetCity(city);
            contact->Emails().Add(1, "smith@example.org", true);
        }
        // Tops up with 117 people named Jones, who have no city or e-mail and so stay out of the
        // searches below.
        while (store.contacts.Size() < 120)
            store.contacts.Create()->Name().SetLast("Jones");
        for (const char* title : {"Lunch", "Launch", "Review"})
            store.events.Create()->SetTitle(title);
    }};
}

class Finding : public testing::Test {
protected:
    // Must run before the other helpers, which use the pointers it sets. B_F1_KEY selects the
    // contacts lists, and another key the events lists.
    void Open(int32 tabKey) {
        // The function key is meant for the main window, which the Find window may be covering.
        planner.Window()->Pop();
        WaitForQuiet();
        PressFunctionKey(tabKey);
        PickMenuItem(planner.Window(), {"Edit", "Find…"});
        window = WaitForWindow("Find");
        const bool contacts = tabKey == B_F1_KEY;
        criteria = Get<FinderView>(window, contacts ? "contacts" : "events")->Criteria();
        results = Get<TableListView>(window, contacts ? "contact_results" : "event_results");
    }

    /// Leaves the editor of the value open.
    void Add(const char* action, const char* field, const char* comparison, const char* value) {
        Click(window, "add_button");
        // Closes the list of fields that the button opens, since the row is filled in directly
        // below.
        PressKey(B_ESCAPE);
        Change(window, [&] {
            // A new row starts with its field cell in edit. That edit has to end before the cells
            // are set from here.
            criteria->ClearCurrentEdit();
            TableListItem* row = criteria->ItemAt(criteria->CountItems() - 1);
            row->SetString("action", action);
            row->SetString("field", field);
            row->SetString("compare", comparison);
            criteria->EditCell("value", row);
        });
        Type(value);
    }

    Texts Listed(const char* column) const {
        planner.Settle();
        Texts texts;
        Inspect(window, [&] {
            for (int32 index = 0; index < results->CountItems(); ++index)
                texts.push_back(results->ItemAt(index)->CellAt(column).FindString());
        });
        return texts;
    }

    // A text ending in "\n" finishes the edit; without it the cell stays open for more typing.
    void TypeIntoResult(int32 uid, const char* column, const char* text) {
        Change(window, [&] {
            results->SelectByUid(uid);
            EXPECT_TRUE(results->EditCell(column, results->ItemAtUid(uid)));
        });
        Type(text);
    }

    // Changes the title in the store and then asks for a save, as an edit made elsewhere in the
    // program would. Settle lets the windows catch up before the caller looks at them.
    void RenameEvent(uint32 uid, const char* title) {
        planner.Locked([&] { planner->events.FindByUid(uid, false)->SetTitle(title); });
        RequestSave(KIND_EVENT, {uid});
        planner.Settle();
    }

    RunningPlanner planner{Records()};
    BWindow* window = nullptr;
    TableListView* criteria = nullptr;
    TableListView* results = nullptr;
};

TEST_F(Finding, OpensOnTheMainWindowsTabAndStartsARowAtItsField) {
    Open(B_F2_KEY);
    for (const char* button : {"clear", "find", "remove_button"})
        EXPECT_FALSE(IsEnabled(window, button)) << button;

    const size_t windows = ShownWindows().size();
    Click(window, "add_button");
    EXPECT_EQ(ShownWindows().size(), windows + 1) << "the list of fields";
    Inspect(window, [&] {
        EXPECT_STREQ(criteria->ItemAt(0)->CellAt("action").FindString(), "Include");
        EXPECT_STREQ(criteria->ItemAt(0)->CellAt("compare").FindString(), "that contains");
        EXPECT_EQ(criteria->EditColumn(), criteria->ColumnAt("field"));
    });
    // Return accepts the offered field, Tab moves to the comparison, Return and Tab go on to the
    // value, and the last Return searches without a click on the button.
    Type("\n\t\n\tunch\n");
    EXPECT_EQ(Listed("name"), (Texts{"Lunch", "Launch"}));

    // Removes the single row, which brings the buttons back to their first state.
    PressKey(B_DELETE);
    for (const char* button : {"clear", "find", "remove_button"})
        EXPECT_FALSE(IsEnabled(window, button)) << button;
}

TEST_F(Finding, CriteriaNarrowTheContacts) {
    Open(B_F1_KEY);
    Add("Include", "last name", "that equals", "smith");
    Click(window, "find");
    // Case counts at first, so "smith" misses all three Smiths until the box is ticked.
    EXPECT_EQ(Caption(window, "label_r"), "Results: 0 of 120 found");
    Click(window, "ignore_case");
    Click(window, "find");
    EXPECT_EQ(Caption(window, "label_r"), "Results: 3 of 120 found");

    // Takes Denver out of the three Smiths already included.
    Add("Exclude", "city", "that begins with", "Den");
    Click(window, "find");
    EXPECT_EQ(Listed("first"), (Texts{"Boston", "Austin"}));

    Click(window, "clear");
    EXPECT_EQ(Caption(window, "label_r"), "Results");
    EXPECT_EQ(Listed("first"), Texts());
    // With "that equals", a lone "*" matches whoever has an address at all, which here means the
    // three Smiths.
    Add("Include", "e-mail", "that equals", "*");
    Click(window, "find");
    EXPECT_EQ(Listed("last"), Texts(3, "Smith"));
}

TEST_F(Finding, InvalidCriteriaAreReportedOnlyWhenTheUserAsks) {
    Open(B_F2_KEY);
    // A change reaches the window while it has no criteria, and must not raise an alert.
    RenameEvent(3, "Audit");
    EXPECT_EQ(FindAlert(), nullptr);

    Add("Include", "title", "that contains", "unch");
    Click(window, "find");
    // Lower-case "public" is not one of the names the alert lists, so this second row is refused.
    Add("Include", "access", "that equals", "public");
    Click(window, "find");
    EXPECT_EQ(AnswerAlert("OK"), "Criteria 2 is invalid.\n\nThe value Access needs to be either : "
                                 "Private, Protected, Public.");
    // "Brunch" would match "unch", yet the old results stay: with an invalid row present, the
    // change neither searches again nor complains.
    RenameEvent(3, "Brunch");
    EXPECT_EQ(FindAlert(), nullptr);
    EXPECT_EQ(Listed("name"), (Texts{"Lunch", "Launch"}));
    // Index 1 is the row the alert called number 2.
    Inspect(window, [&] { EXPECT_EQ(criteria->CurrentSelection(), 1); });
}

TEST_F(Finding, EventResultsFollowChangesWithoutInterruptingAnEdit) {
    Open(B_F2_KEY);
    Add("Include", "title", "that contains", "unch");
    Click(window, "find");

    TypeIntoResult(1, "name", "Din");
    // Arrives while "Din" is still being typed. The edit has to survive it, so that "ner"
    // completes the same cell.
    RenameEvent(3, "Brunch");
    Type("ner");
    PressKey(B_ESCAPE);
    // Lunch has become Dinner and no longer matches, while the renamed event 3 now does. The
    // refresh held back by the edit shows up once it ends.
    EXPECT_EQ(Listed("name"), (Texts{"Launch", "Brunch"}));
    EXPECT_EQ(pimEvent(planner.Stored(KIND_EVENT, 1)).Title(), "Dinner");

    // The changes below happen while the window is closed. Reopening must show the same criteria
    // applied to the records as they are now.
    ClickCloseBox(window);
    RenameEvent(1, "Punch");
    DeleteRecord(planner, KIND_EVENT, 2);
    Open(B_F2_KEY);
    EXPECT_EQ(Listed("name"), (Texts{"Punch", "Brunch"}));
    EXPECT_EQ(Caption(window, "label_r"), "Results: 2 of 2 found");
}

TEST_F(Finding, ContactResultsAreOpenedAndDeletedAfterAQuestion) {
    Open(B_F1_KEY);
    Add("Include", "last name", "that equals", "Smith");
    Click(window, "find");

    PickFromContextMenu(RowSpot(window, "contact_results", 1), {"Delete"});
    EXPECT_NE(AnswerAlert("Delete").find("Denver Smith"), std::string::npos);
    EXPECT_EQ(Listed("first"), (Texts{"Boston", "Austin"}));
    // The deletion lowers both numbers, from 3 of 120 to 2 of 119.
    EXPECT_EQ(Caption(window, "label_r"), "Results: 2 of 119 found");

    const size_t windows = ShownWindows().size();
    DoubleClick(RowSpot(window, "contact_results", 0));
    EXPECT_EQ(ShownWindows().size(), windows + 1) << "the card";
}

TEST_F(Finding, EnterInACriterionSearchesAndInAResultOnlyKeepsTheEdit) {
    Open(B_F1_KEY);
    Add("Include", "last name", "that equals", "Smith\n");
    EXPECT_EQ(Caption(window, "label_r"), "Results: 3 of 120 found");

    TypeIntoResult(2, "last", "Smythe\n");
    PressKey(B_ESCAPE);
    // The row stays although "Smythe" no longer equals "Smith": a contact edited in the results is
    // not searched for again.
    EXPECT_EQ(Listed("last"), (Texts{"Smith", "Smythe", "Smith"}));
    EXPECT_EQ(StoredName(planner, 2), "Smythe");
}

TEST_F(Finding, AnotherFileEmptiesTheResultsAndAnOpenEditGoesIntoTheOldOne) {
    Open(B_F1_KEY);
    Add("Include", "last name", "that equals", "Smith");
    Click(window, "find");
    // No Return here, so the edit is still open when the other file replaces this one.
    TypeIntoResult(2, "last", "Smythe");

    OpenNewFile(planner);
    EXPECT_EQ(Listed("last"), Texts());
    EXPECT_EQ(Caption(window, "label_r"), "Results");

    // Goes back to the first file, where the unfinished edit must have been saved.
    planner.Quit();
    planner.Start(planner.Path());
    EXPECT_EQ(StoredName(planner, 2), "Smythe");
}

} // namespace
