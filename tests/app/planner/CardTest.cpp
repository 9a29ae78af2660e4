/*
 * Works the contact card by keyboard and mouse and checks what reaches the main window's list and
 * the stored records. ShowCard opens the card through a posted command, and Tell gives it a
 * command and waits until that is handled. The card and the main window run in threads of their
 * own, and applying a contact needs an answer from the main window, so two tests lock that window
 * to hold the answer back. Others cover quitting with unapplied text, keeping unusual texts,
 * birthday events and swapped addresses.
 */
#include "PlannerContents.h"

#include "card/ZuraruvWindow.h"
#include "card/properties/PropertiesList.h"
#include "model/records/SampleContact.h"
#include "model/settings/kinds/SharedAddressLocationData.h"
#include "platform/interface/controls/BTabView.h"
#include "platform/interface/text/BTextView.h"
#include "toolkit/widgets/menus/LibMenuButton.h"

using namespace driver;

namespace {

// A uid of 0 opens a card for a new contact, and any other uid opens that contact for editing.
ZuraruvWindow* ShowCard(const RunningPlanner& planner, uint32 uid = 0) {
    planner.Post(uid != 0 ? WithUid(MSG_EDIT_CONTACT, uid) : BMessage(MSG_NEW_CONTACT));
    return static_cast<ZuraruvWindow*>(WaitForWindow("ZuraruvWin"));
}

/// Returns once the card has dealt with the command, whatever its owner is doing.
void Tell(ZuraruvWindow* card, uint32 command) {
    const BMessage request(command);
    BMessage reply;
    // Asking for a reply makes the send wait until the card has handled the request, where a
    // posted message would return at once.
    BMessenger(card).SendMessage(&request, &reply);
}

TEST(PlannerCard, AppliedTwiceBeforeItsOwnerAnswersIsOneContact) {
    const RunningPlanner planner;
    ZuraruvWindow* card = ShowCard(planner);
    // A new card starts in the first name, and two tabs lead on to the last name.
    Type("ann\t\tlee\t");
    {
        // The main window cannot answer while it is locked here, so the second Apply comes before
        // the card has learnt the uid given to the first. Both must still end as one contact, with
        // uid 1.
        const BAutolock busy(planner.Window());
        Tell(card, MSG_CARD_APPLY);
        Tell(card, MSG_CARD_APPLY);
    }
    EXPECT_EQ(Rows(planner), Texts{"lee"});
    EXPECT_EQ(card->Uid(), 1u);

    // Once cleared, the card no longer stands for contact 1, so what is typed next becomes a
    // second row and does not change the first.
    Click(card, "clear_btn");
    Click(card, "last_name");
    Type("Berg\n");
    EXPECT_EQ(Rows(planner).size(), 2u);
}

TEST(PlannerCard, EveryNewCardStartsAtTheFirstName) {
    const RunningPlanner planner;
    ZuraruvWindow* card = ShowCard(planner);
    Click(card, "last_name");
    Type("Lee\n");
    // The focus was last in the last name. If the card kept it there, "Ann" would go into the
    // wrong field.
    ShowCard(planner);
    Type("Ann\t\tBerg\n");
    EXPECT_EQ(Rows(planner).size(), 2u);
    const pimContact second(planner.Stored(KIND_CONTACT, 2));
    EXPECT_STREQ(second.Name().First().String(), "Ann");
    EXPECT_STREQ(second.Name().Last().String(), "Berg");
}

TEST(PlannerCard, CommandQInTheCardQuitsTheProgram) {
    RunningPlanner planner;
    ShowCard(planner);
    PressKey('q', B_COMMAND_KEY);
    planner.WaitForEnd();
}

TEST(PlannerCard, QuitAsksAboutWhatWasTypedAndNotApplied) {
    RunningPlanner planner(People({"Berg"}));
    // Leaves a last name typed but not applied and asks the program to quit, so that the question
    // is waiting when the caller goes on. Command+A selects the old name, and typing replaces it.
    const auto retype = [&](const char* last) {
        ZuraruvWindow* card = ShowCard(planner, 1);
        Click(card, "last_name");
        PressKey('a', B_COMMAND_KEY);
        Type(last);
        be_app->PostMessage(B_QUIT_REQUESTED);
        return card;
    };
    // A contact that was only looked at holds no edit.
    ShowCard(planner, 1);
    planner.Quit();
    planner.Start();

    ZuraruvWindow* card = retype("Lee");
    EXPECT_EQ(AnswerAlert("Cancel"), "Do you wish to save the changes to 'Lee'?");
    EXPECT_EQ(Rows(planner), Texts{"Berg"});
    Inspect(card, [&] { EXPECT_FALSE(card->IsHidden()); });

    // Cancel left the card with "Lee" still unapplied, so the same question comes again.
    be_app->PostMessage(B_QUIT_REQUESTED);
    EXPECT_EQ(AnswerAlert("Save"), "Do you wish to save the changes to 'Lee'?");
    planner.WaitForEnd();
    planner.Start();
    EXPECT_EQ(StoredName(planner, 1), "Lee");

    retype("Moe");
    AnswerAlert("Don't Save");
    planner.WaitForEnd();
    planner.Start();
    // "Moe" was refused, so the name saved in the round before still stands.
    EXPECT_EQ(StoredName(planner, 1), "Lee");
}

TEST(PlannerCard, ALateAnswerLeavesTheNextContactItsUid) {
    const RunningPlanner planner(People({"Berg"}));
    ZuraruvWindow* card = ShowCard(planner);
    Type("\t\tLee");
    {
        // Lee's answer, with uid 2, is held back while the card is cancelled and given contact 1.
        // Arriving late, it must not change the uid of the contact now shown, or OK would save
        // Berg over Lee.
        const BAutolock busy(planner.Window());
        Tell(card, MSG_CARD_APPLY);
        Tell(card, MSG_CARD_CANCEL);
        // Called directly, because this thread holds the window's lock and a posted command would
        // wait for it to be released.
        planner.Window()->EditContact(1);
        ASSERT_TRUE(WaitUntil([&] { return card->Uid() == 1; }));
    }
    planner.Settle();
    EXPECT_EQ(card->Uid(), 1u);
    Click(card, "ok_btn");
    EXPECT_EQ(Rows(planner).size(), 2u);
    EXPECT_EQ(StoredName(planner, 2), "Lee");
}

TEST(PlannerCard, OkKeepsTextsThatCouldNotHaveBeenTyped) {
    // Long, and with a tab and line breaks in it, the text is put straight into the store. A card
    // that is opened and left with OK must give it back unchanged.
    const std::string text = "de la " + std::string(70, 'x') + "\tand\r\nmore";
    const RunningPlanner planner({.finish = [&](ContactDataLooper& store) {
        pimContact& contact = *store.contacts.Create();
        contact.Name().SetPrefix(text.c_str());
        contact.Name().SetFirst(text.c_str());
        contact.KeyWords().Add(text.c_str());
        contact.Addresses().SetDefault(store.addressKinds.Kinds().First()->Uid());
        pimAddress& address = *contact.Addresses().GetDefault(true);
        address.SetStreet1(text.c_str());
        address.SetState(text.c_str());
        address.SetCompany(text.c_str());
        contact.SetCreated(LibDateTime(7, 5, 2001));
        pimNote& note = *contact.Notes().Create();
        note.SetText(text.c_str());
        note.SetCreated(LibDateTime(8, 5, 2001));
        note.SetLastModified(LibDateTime(9, 5, 2001));
    }});
    const pimContact before(planner.Stored(KIND_CONTACT, 1));
    Click(ShowCard(planner, 1), "ok_btn");
    planner.Settle();

    pimContact after(planner.Stored(KIND_CONTACT, 1));
    // The modification time and the properties may differ after OK, so they are copied from the
    // old record. All else in the two archives has to agree byte for byte.
    after.SetLastModified(before.LastModified());
    after.Properties() = before.Properties();
    EXPECT_EQ(after.Name().First(), text.c_str());
    EXPECT_EQ(ArchivedBytes(after), ArchivedBytes(before));
}

TEST(PlannerCard, ABirthdaysEventMovesWithItsDate) {
    const RunningPlanner planner(People({"Lee"}));
    ZuraruvWindow* card = ShowCard(planner, 1);
    Type("Ann");
    Click(card, "low_tabs_toggle");
    // The tabs are counted from 0, so 3 is the fourth, Properties.
    Change(card, [&] { static_cast<BTabView*>(card->FindView("bottom_tabs"))->Select(3); });
    auto* list = Get<PropertiesList>(card, "custom/properties");
    BPoint birthday;
    Change(card, [&] {
        // The birthday is the item at index 2 only once the first row has been expanded, so its
        // frame is taken afterwards.
        list->Expand(list->RowAt(0));
        birthday = list->ItemFrame(2).LeftTop() + BPoint(150, 6);
    });
    Click({list, birthday});
    Type("7 May 1971");
    // The date was typed but not applied with the card's button, and the event must get it all the
    // same.
    PickFromContextMenu({list, birthday}, {"Add Event"});
    planner.Settle();
    const pimEvent made(planner.Stored(KIND_EVENT, 1));
    EXPECT_EQ(made.Title(), "Ann Lee's Birthday");
    EXPECT_EQ(made.Type(), kEventSpecial);
    EXPECT_EQ(made.StartDate(), LibDate(7, 5, 1971));

    Click({list, birthday});
    Type("9 Jun 1972");
    Click(card, "apply_btn");
    planner.Settle();
    pimEvent moved(planner.Stored(KIND_EVENT, 1));
    EXPECT_EQ(moved.StartDate(), LibDate(9, 6, 1972));
    EXPECT_EQ(moved.GetRepeatCycle(), "MP12 #0");
    // The repeats follow the new date: one falls on 9 June 2030, and none is left on 7 May.
    EXPECT_TRUE(moved.OccursBetween(LibDate(9, 6, 2030), LibDate(9, 6, 2030)));
    EXPECT_FALSE(moved.OccursBetween(LibDate(7, 5, 2030), LibDate(7, 5, 2030)));
}

TEST(PlannerCard, SwapsTwoAddressesOnTheCardAlone) {
    // Filled in while the sample store is made, so they must be declared before the planner and
    // hold the uids once it is built.
    uint32 home = 0;
    uint32 office = 0;
    const RunningPlanner planner({.finish = [&](ContactDataLooper& store) {
        const pimAddressLocationList& kinds = store.addressKinds.Kinds();
        home = kinds.Find("Home")->Uid();
        office = kinds.Find("Office")->Uid();
        pimAddressList& addresses = store.contacts.Create()->Addresses();
        addresses.SetDefault(home);
        addresses.FindByUid(home, true)->SetStreet1("1 Elm Road");
        addresses.FindByUid(office, true)->SetStreet1("2 Oak Lane");
    }});
    ZuraruvWindow* card = ShowCard(planner, 1);
    PickFromField(card, "address_name", "Swap…");
    BWindow* swap = WaitForWindow("Swap Address");
    auto* with = Get<LibMenuButton>(swap, "with");
    const auto withKind = [&] {
        std::string text;
        Inspect(swap, [&] { text = with->Text(); });
        return text;
    };
    EXPECT_EQ(withKind(), "Office");
    // An address is not swapped with itself. Choosing Office on the first side therefore moves the
    // second side from Office on to Postal.
    PickFromField(swap, "swap", "Office");
    EXPECT_EQ(withKind(), "Postal");
    PickFromField(swap, "with", "Home");
    Type("\n");

    EXPECT_TRUE(swap->IsHidden());
    auto* street = Get<BTextView>(card, "street1");
    // The swap shows at once on the card, while the stored record keeps both streets where they
    // were until the card is applied.
    Inspect(card, [&] { EXPECT_STREQ(street->Text(), "2 Oak Lane"); });
    const pimContact stored(planner.Stored(KIND_CONTACT, 1));
    EXPECT_EQ(stored.Addresses().FindByUid(home)->Street1(), "1 Elm Road");
    EXPECT_EQ(stored.Addresses().FindByUid(office)->Street1(), "2 Oak Lane");
}

} // namespace
