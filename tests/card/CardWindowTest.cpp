/*
 * Clicks and types in a contact card window on a running application and checks what it shows,
 * sends and stores. The fixture opens a new card and store for each test, and helpers read views
 * through Inspect or take the contact out of the message that applying sends. Settings sit in a
 * store that the card shares, so tests change them inside store.Locked, and the card learns of it
 * through a notice or a call. Reading messages empties the owner's queue: Sent and Apply also drop
 * messages of other commands, so the order of such calls matters.
 */
#include "card/OpenCard.h"

#include "card/properties/PropertyCommands.h"
#include "card/properties/PropertyListItem.h"
#include "model/settings/defaults/SharedContactData.h"
#include "model/settings/formats/SharedDateData.h"
#include "model/settings/kinds/SharedAddressLocationData.h"
#include "model/settings/kinds/SharedEmailAccountData.h"
#include "model/settings/kinds/SharedPhoneLocaleData.h"
#include "model/settings/kinds/SharedPropertyData.h"
#include "model/settings/recordlists/SharedContactList.h"
#include "platform/interface/controls/BControl.h"
#include "platform/interface/controls/BStringView.h"
#include "platform/interface/menus/BMenuBar.h"
#include "platform/interface/text/BTextView.h"
#include "toolkit/widgets/menus/LibMenuButton.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace driver;

namespace {

// These match the uids that the OpenCard constructor gives by numbering the address kinds from one
// in list order. Home must stay first and Office second in that list, or lookups by these
// constants find another location.
constexpr uint32 kHome = 1;
constexpr uint32 kOffice = 2;

class Card : public testing::Test, public OpenCard {
protected:
    // Copies the text inside Inspect, so the result stays valid when the view later changes.
    // Labels and menu fields need their own View type; the default fits text fields.
    template <typename View = BTextView>
    std::string TextOf(const char* path) {
        auto* view = Get<View>(card, path);
        std::string text;
        Inspect(card, [&] { text = view->Text(); });
        return text;
    }

    // IsHidden also counts hidden parents, so a view on a tab that is not in front is reported as
    // not shown.
    bool Shows(const char* path) {
        BView* view = Get(card, path);
        bool shown = false;
        Inspect(card, [&] { shown = !view->IsHidden(); });
        return shown;
    }

    // The click moves the focus first, because Type names no view and its keys go wherever the
    // focus is.
    void TypeInto(const char* path, const char* text) {
        Click(card, path);
        Type(text);
    }

    // One menu holds both the locations and commands such as "Make Default", "Swap…" and "Fill
    // From…", so this serves for either.
    void ChooseForAddress(const char* label) { PickFromField(card, "address_name", label); }

    // Waits after the store's lock is released, so that a handler which needs the store is not
    // held up by the wait.
    void Announce(const SharedData& settings) {
        store.Locked([&] { settings.Notify(); });
        WaitForQuiet();
    }

    float Height() {
        const BAutolock lock(card);
        return card->Bounds().Height();
    }
};

TEST_F(Card, OkChangesNothingInAContactWithEveryPart) {
    pimContact contact = ContactWithEveryPart();
    // A fixed day in the past, so a card that stamped the contact with today's date would fail the
    // comparison of bytes.
    contact.SetCreated(LibDateTime(7, 5, 2001));
    contact.AddSyncSource(BMessage('palm'));
    contact.PhoneNumbers().Add(1, "a second at home", "", false);
    // First() is dereferenced unchecked, so the sample contact must hold a property. Its category
    // is set to the contact's own, which keeps it out of the removal of application properties
    // below.
    pimProperty& own = *contact.Properties().First();
    own.SetCategory(kContactProperty);
    own.SetDiv(pimProperty().Div());
    Load(contact);
    // Changes of the settings rebuild the lists that hold the contact.
    for (const SharedData* settings : std::initializer_list<const SharedData*>{
             &store->groups, &store->phoneKinds, &store->emailKinds, &store->addressKinds,
             &store->properties})
        Announce(*settings);

    // OK sends the same apply message as the Apply button, so the contact can be read back in the
    // same way, and then hides the card.
    const auto stored = Apply("ok_btn");
    EXPECT_TRUE(card->IsHidden());

    // Only the built-in properties are new.
    for (int32 index = stored->Properties().Size() - 1; index >= 0; --index) {
        // The loop runs from the end, so removing a property does not move those still to be
        // visited.
        if (stored->Properties().Get(index)->Category() == kApplicationProperty)
            stored->Properties().Remove(index);
    }
    // Leaves the time of modification out of the comparison. The creation date is not copied, so
    // it has to survive by itself.
    stored->SetLastModified(contact.LastModified());
    EXPECT_EQ(ArchivedBytes(*stored), ArchivedBytes(contact));
}

TEST_F(Card, TellsWhatWasTypedAndNotApplied) {
    // Turns the two results of HasUnappliedEdits into one string: the question when there are
    // edits, empty when there are none.
    const auto unapplied = [&] {
        LibString question;
        return card->HasUnappliedEdits(question) ? std::string(question.String()) : "";
    };
    EXPECT_EQ(unapplied(), "");
    TypeInto("first_name", "Ann");
    EXPECT_EQ(unapplied(), "Do you wish to save the changes to 'Ann'?");
    Apply();
    // Applying makes the typed state the new one to compare with, although the card stays open
    // with the same text.
    EXPECT_EQ(unapplied(), "");

    // Neither loading every part nor the lists that settings rebuild is an edit.
    Load(ContactWithEveryPart());
    for (const SharedData* settings : std::initializer_list<const SharedData*>{
             &store->groups, &store->phoneKinds, &store->emailKinds, &store->addressKinds,
             &store->properties})
        Announce(*settings);
    EXPECT_EQ(unapplied(), "");
    Click(card, "keywords_button");
    Click(card, "keyword_add_button");
    // The cell is still being edited here: text that no key or click has confirmed must count as
    // an edit too.
    Type("half typed");
    EXPECT_NE(unapplied(), "");
    Click(card, "cancel_btn");
    EXPECT_EQ(unapplied(), "");
}

// The owner shows the card before the card has loaded the next contact. What was typed and
// dropped at the last Cancel shows until then, and is no edit to ask about: saving it would put
// it into the contact before.
TEST_F(Card, AsksNothingAboutWhatTheNextLoadReplaces) {
    TypeInto("first_name", "Ann");
    Click(card, "cancel_btn");
    BMessage archive;
    ContactWithEveryPart().Archive(archive);
    // Built by hand instead of through Load, which waits until the card has taken the contact and
    // so would skip the moment under test.
    BMessage request(MSG_CARD_EDIT);
    request.AddMessage("data", &archive);
    LibString question;
    {
        // Held, so that the card cannot load before it is asked.
        const BAutolock lock(card);
        card->PostEdit(request);
        card->Show();
        EXPECT_FALSE(card->HasUnappliedEdits(question)) << question.String();
    }
    // With the lock released the card loads the contact, and the loaded state must not count as an
    // edit either.
    WaitForQuiet();
    EXPECT_FALSE(card->HasUnappliedEdits(question)) << question.String();
}

TEST_F(Card, EscapeCancelsAfterAskingAboutWhatWasTyped) {
    // Empties the owner's queue and keeps the two commands of interest in the order sent, so each
    // answer below is judged by its own messages.
    const auto commands = [&] {
        std::vector<uint32> sent;
        for (const BMessage& message : TakeMessages()) {
            if (message.what == MSG_CARD_APPLY || message.what == MSG_CARD_CANCEL)
                sent.push_back(message.what);
        }
        return sent;
    };
    const auto hidden = [&] {
        bool isHidden = false;
        Inspect(card, [&] { isHidden = card->IsHidden(); });
        return isHidden;
    };
    // "Cancel" keeps the card open and sends nothing, "Don't Save" sends the cancel alone, and
    // "Save" sends the apply before the cancel.
    const struct {
        const char* answer;
        bool stays;
        std::vector<uint32> sent;
    } kAnswers[] = {
        {"Cancel", true, {}},
        {"Don't Save", false, {MSG_CARD_CANCEL}},
        {"Save", false, {MSG_CARD_APPLY, MSG_CARD_CANCEL}},
    };
    for (const auto& [answer, stays, sent] : kAnswers) {
        // The pass before may have hidden the card or left typed text in it, so each pass shows it
        // again and blanks it.
        card->Pop();
        card->SetDefaults();
        // The first Escape only ends the edit of a cell.
        Click(card, "emails_button");
        Click(Row("email_list", 0));
        Type("a@x");
        PressKey(B_ESCAPE);
        EXPECT_FALSE(hidden());
        // The second Escape brings the question, so the text typed in the cell still counts after
        // its edit has ended. No name was typed, hence "the contact" in place of a quoted name.
        PressKey(B_ESCAPE);
        EXPECT_EQ(AnswerAlert(answer), "Do you wish to save the changes to the contact?");
        EXPECT_EQ(hidden(), !stays) << answer;
        EXPECT_EQ(commands(), sent) << answer;
    }

    // Without anything typed it asks nothing, also from a field.
    card->Pop();
    card->SetDefaults();
    Click(card, "last_name");
    PressKey(B_ESCAPE);
    EXPECT_TRUE(hidden());
    EXPECT_EQ(commands(), std::vector{MSG_CARD_CANCEL});
}

TEST_F(Card, LeavesNothingOfOneContactInTheNext) {
    // Taken before anything is loaded, as the measure of what a blank card stores.
    const auto blank = Apply();
    Load(ContactWithEveryPart());
    // Picks an access that differs from the blank one, so that a value left behind would show: a
    // private blank gets "Public", any other gets "Private".
    PickFromField(card, "access", blank->Access() == kAccessPrivate ? "Public" : "Private");
    Click(card, "keywords_button");
    Click(card, "keyword_add_button");
    Type("half typed");
    // Called while the keyword cell is still open, so the half-typed text must be dropped along
    // with the loaded contact.
    card->SetDefaults();

    const auto next = Apply();
    // The times and the next uids of the properties may differ between two blank contacts, so they
    // are evened out before the bytes are compared.
    next->SetCreated(blank->Created());
    next->SetLastModified(blank->LastModified());
    next->Properties().SetNextUid(blank->Properties().NextUid());
    next->Properties().SetNextParentUid(blank->Properties().NextParentUid());
    EXPECT_EQ(ArchivedBytes(*next), ArchivedBytes(*blank));
}

TEST_F(Card, MakesANewContactAndTalksToItsOwner) {
    // Typed without a click, so a new card must start in the first name. Two tabs pass over one
    // field to the last name, and the final tab leaves it. The first name gets its capital, "lee"
    // stays as typed.
    Type("ann\t\tlee\t");
    EXPECT_EQ(TextOf<BStringView>("name"), "Ann lee");
    Click(card, "marked");
    PickFromField(card, "access", "Protected");
    Click(card, "keywords_button");
    Click(card, "keyword_add_button");
    // Adds a second row while the first is empty. Just one gets text, and the single keyword
    // expected below shows that the empty row is not stored.
    Click(card, "keyword_add_button");
    Type("golf");

    const auto first = Apply();
    // A new contact has uid 0 until the owner gives it one through SetUid, after which applying
    // carries that uid.
    EXPECT_EQ(first->Uid(), 0u);
    EXPECT_EQ(first->Name().GetFullName(), "Ann lee");
    EXPECT_TRUE(first->Marked());
    EXPECT_EQ(first->Access(), kAccessProtected);
    ASSERT_EQ(first->KeyWords().Size(), 1);
    EXPECT_EQ(*first->KeyWords().First(), "golf");

    card->SetUid(5);
    EXPECT_EQ(Apply()->Uid(), 5u);
    Click(card, "previous_button");
    const BMessage step = Sent(MSG_STEP_CONTACT);
    EXPECT_EQ(step.FindInt32("uid"), 5);
    EXPECT_EQ(step.FindInt32("dir"), -1);

    Click(card, "clear_btn");
    Click(card, "ok_btn");
    std::vector<uint32> commands;
    // Sent emptied the queue above, so this covers the last two clicks. The order counts: the
    // clear first, then what OK sends, with the apply ahead of the cancel.
    for (const BMessage& message : TakeMessages()) {
        if (message.what != 'stip')
            commands.push_back(message.what);
    }
    EXPECT_EQ(commands, (std::vector{MSG_CARD_CLEAR, MSG_CARD_APPLY, MSG_CARD_CANCEL,
                                     MSG_QUICK_CONTACT_CLOSE}));
}

TEST_F(Card, StoresTheChosenOfTwoGroupsWithOneName) {
    Click(card, "groups_button");
    // The second click falls on a button that is already on and must leave it and its list in
    // place, not switch it off.
    Click(card, "groups_button");
    EXPECT_FALSE(Shows("emails_view"));
    EXPECT_EQ(Get<BControl>(card, "groups_button")->Value(), B_CONTROL_ON);
    // The groups are Family (3), Choir (7) and Family (8), so index 2 is the second Family.
    // Storing by name could not tell it from uid 3.
    Click(Row("group_list", 2));

    const auto contact = Apply();
    EXPECT_EQ(contact->Groups().Size(), 1);
    EXPECT_TRUE(contact->Groups().Has(8));
}

TEST_F(Card, StoresEveryTypedPartOfAnAddress) {
    // Office shows the company and second street fields even when empty; an empty Home hides them,
    // and they could not be clicked.
    ChooseForAddress("Office");
    const std::pair<const char*, const char*> typed[] = {{"company", "Harbour Board"},
                                                         {"street1", "1 Quay"},
                                                         {"street2", "Pier 4"},
                                                         {"city", "Salem"},
                                                         {"state", "Oregon"},
                                                         {"zip", "01970"},
                                                         {"country", "USA"}};
    for (const auto& [field, text] : typed)
        TypeInto(field, text);
    const auto contact = Apply();
    const pimAddress* office = contact->Addresses().FindByUid(kOffice);
    ASSERT_NE(office, nullptr);
    // Must keep the order of the typed array, since the loop below pairs the two by index.
    const LibString stored[] = {office->Company(), office->Street1(), office->Street2(),
                                office->City(),    office->State(),   office->PostalCode(),
                                office->Country()};
    for (size_t index = 0; index < std::size(typed); ++index)
        EXPECT_EQ(std::string(stored[index].View()), typed[index].second) << typed[index].first;
}

TEST_F(Card, SwapsTheAddressesOfTwoLocations) {
    TypeInto("street1", "1 elm road");
    EXPECT_FALSE(Shows("company") || Shows("street2"));
    ChooseForAddress("Office");
    EXPECT_TRUE(Shows("company") && Shows("street2"));
    EXPECT_EQ(TextOf("street1"), "");
    ChooseForAddress("Make Default");

    ChooseForAddress("Swap…");
    BWindow* swap = WaitForWindow("Swap Address");
    auto* with = Get<LibMenuButton>(swap, "with");
    // The other side changes only when the new choice equals it, and then moves to the next
    // location in the order Home, Office, Postal, Parcel, going round at the end. Choosing Parcel
    // leaves Office alone; choosing Office moves it to Postal; choosing Parcel against Parcel
    // moves it to Home.
    for (const auto& [chosen, other] : {std::pair{"Home", "Office"},
                                        {"Parcel", "Office"},
                                        {"Office", "Postal"},
                                        {"Postal", "Parcel"},
                                        {"Parcel", "Home"},
                                        {"Office", "Home"}}) {
        PickFromField(swap, "swap", chosen);
        Inspect(swap, [&] { EXPECT_STREQ(with->Text(), other); });
    }
    // Return confirms the last pair, Office with Home. The card still shows Office, which now
    // holds the street typed at Home.
    Type("\n");
    EXPECT_TRUE(swap->IsHidden());
    EXPECT_EQ(TextOf("street1"), "1 Elm Road");
    EXPECT_EQ(TextOf<LibMenuField>("address_name"), "Office");

    const auto contact = Apply();
    // Home is empty after the swap and is not stored. The default stays with the location Office
    // and does not follow the address to or from it.
    ASSERT_EQ(contact->Addresses().Size(), 1);
    EXPECT_EQ(contact->Addresses().DefaultUid(), kOffice);
    EXPECT_EQ(contact->Addresses().GetDefault()->Street1(), "1 Elm Road");
}

// A contact read from another program may hold more addresses of a location than it has kinds.
TEST_F(Card, ShowsAndKeepsEveryAddressOfALocation) {
    pimContact contact = ContactWithEveryPart();
    // The sample already has Toronto at Office and Boston at Home, so these become the second
    // address of each location.
    contact.Addresses().Add(kOffice)->SetCity("Ottawa");
    contact.Addresses().Add(kHome)->SetCity("Salem");
    Load(contact);
    Click(Get<LibMenuField>(card, "address_name")->MenuBar());
    const std::vector<std::string> labels = OpenMenuLabels();
    CloseMenus();
    // Compares the first four labels; the menu goes on with further locations and commands.
    EXPECT_EQ(std::vector(labels.begin(), labels.begin() + 4),
              (std::vector<std::string>{"Home", "Home (2)", "Office", "Office (2)"}));
    EXPECT_EQ(TextOf<LibMenuField>("address_name"), "Office");

    ChooseForAddress("Office (2)");
    EXPECT_EQ(TextOf("city"), "Ottawa");
    EXPECT_TRUE(Shows("company"));
    // Typed into the second Office address. The last check looks it up at index 1, so an edit
    // written to the first one would be noticed.
    TypeInto("street1", "2 elm road");
    ChooseForAddress("Office");
    EXPECT_EQ(TextOf("city"), "Toronto");

    // The default of a location is its first address.
    ChooseForAddress("Home (2)");
    // Makes Salem the first Home address, so it loses its "(2)" and Boston moves to index 1.
    ChooseForAddress("Make Default");
    EXPECT_EQ(TextOf<LibMenuField>("address_name"), "Home");
    EXPECT_EQ(TextOf("city"), "Salem");

    const auto applied = Apply();
    const pimAddressList& addresses = applied->Addresses();
    ASSERT_EQ(addresses.Size(), 4);
    EXPECT_EQ(addresses.DefaultUid(), kHome);
    for (const auto& [kind, index, city] : {std::tuple{kOffice, 0, "Toronto"},
                                            {kOffice, 1, "Ottawa"},
                                            {kHome, 0, "Salem"},
                                            {kHome, 1, "Boston"}})
        EXPECT_STREQ(addresses.NthOfKind(kind, index)->City(), city) << kind << " " << index;
    EXPECT_STREQ(addresses.NthOfKind(kOffice, 1)->Street1(), "2 Elm Road");
}

// The factory's Home shows neither a company nor a second street line of its own.
TEST_F(Card, ShowsTheCompanyAndSecondStreetThatAnAddressHolds) {
    pimContact contact;
    pimAddress& home = *contact.Addresses().Add(kHome);
    home.SetStreet1("12 Elm St");
    home.SetStreet2("Unit 4");
    home.SetCompany("Berg & Söhne");
    Load(contact);
    EXPECT_EQ(TextOf<LibMenuField>("address_name"), "Home");
    EXPECT_TRUE(Shows("street2") && Shows("company") && Shows("company_label"));
    EXPECT_EQ(TextOf("street2"), "Unit 4");
    // An empty Postal must hide both fields again: they follow the address shown, not the one
    // before.
    ChooseForAddress("Postal");
    EXPECT_FALSE(Shows("street2") || Shows("company"));
    ChooseForAddress("Home");
    EXPECT_TRUE(Shows("street2") && Shows("company"));
    EXPECT_EQ(Apply()->Addresses().FindByUid(kHome)->Street2(), "Unit 4");
}

// Never on an empty location that the card showed before.
TEST_F(Card, OpensOnTheDefaultAddressOrTheFirstThatHoldsText) {
    store.Locked([&] { store->addressKinds.Kinds().SetDefault("Home"); });
    // Makes a contact with an empty Home and a city at the given kind. A default of 0 names no
    // location.
    const auto onlyAt = [](uint32 kind, uint32 defaultKind) {
        pimContact contact;
        contact.Addresses().Add(kHome);
        contact.Addresses().Add(kind)->SetCity("Salem");
        contact.Addresses().SetDefault(defaultKind);
        return contact;
    };
    const std::tuple<const char*, pimContact, const char*, const char*> cases[] = {
        {"Parcel", onlyAt(kOffice, 0), "Office", "Salem"},
        {"Home", onlyAt(3, kHome), "Postal", "Salem"},
        {"Parcel", ContactWithEveryPart(), "Office", "Toronto"},
        {"Home", onlyAt(kOffice, kHome), "Office", "Salem"},
        {"Parcel", pimContact(), "Home", ""},
    };
    // The default wins if it holds text, as Toronto does at Office. An empty default Home gives
    // way to the location with Salem, even when Home was on show before. A contact without
    // addresses opens on Home, the default kind set above.
    for (const auto& [before, contact, expected, city] : cases) {
        ChooseForAddress(before);
        Load(contact);
        EXPECT_EQ(TextOf<LibMenuField>("address_name"), expected) << before;
        EXPECT_EQ(TextOf("city"), city) << expected;
    }
}

TEST_F(Card, FillsAnAddressFromAnotherContact) {
    store.Locked([&] { store->contacts.Insert(new pimContact(ContactWithEveryPart())); });
    // Plays the owner's part: the card's request names in "reply" the command it wants back, and
    // the answer carries the uid of the chosen contact, here 42 for the sample.
    const auto fill = [&] {
        ChooseForAddress("Fill From…");
        BMessage choice(Sent(MSG_QUICK_CONTACT_FIND).FindInt32("reply"));
        choice.AddInt32("uid", 42);
        card->PostMessage(&choice);
        WaitForQuiet();
    };
    // Takes the address of the same location as the one on show, so Home gets Boston and not the
    // sample's default, Toronto.
    fill();
    ChooseForAddress("Display Map…");
    EXPECT_STREQ(Sent(MSG_DISPLAY_MAP).FindString("city"), "Boston");

    ChooseForAddress("Postal");
    fill();
    EXPECT_EQ(AnswerAlert("OK"),
              "'Postal' address has yet to be defined for Dr. Zoë Anne Berg Jr.");
}

TEST_F(Card, KeepsTheAddressOfARemovedLocationUnseen) {
    Load(ContactWithEveryPart());
    EXPECT_EQ(TextOf("city"), "Toronto");
    // Leaves Home as the sole location, while the contact still holds an address at Office.
    store.Locked([&] {
        for (const uint32 uid : {kOffice, 3u, 4u})
            store->addressKinds.Kinds().RemoveByUid(uid);
    });
    Announce(store->addressKinds);
    EXPECT_EQ(TextOf("city"), "Boston");

    const auto contact = Apply();
    // The card falls back to showing Home, yet applying must still store the Office address that
    // it can no longer show.
    EXPECT_EQ(contact->Addresses().FindByUid(kOffice)->City(), "Toronto");
    EXPECT_EQ(contact->Addresses().FindByUid(kHome)->City(), "Boston");
    ChooseForAddress("Swap…");
    EXPECT_EQ(AnswerAlert("OK"), "At least two addresses are required to swap between.");
}

TEST_F(Card, StartsAfreshWithAnotherDataFile) {
    Load(ContactWithEveryPart());
    // The file brings its own settings, of which the card is told nothing.
    const LibString today = store.Locked([&] {
        store->groups.Groups().Clear();
        store->contactDefaults.Defaults().SetAddressKind("Postal");
        store->contactDefaults.Defaults().SetCountry("Norway");
        store->date.Format().SetFormat("Y-M-D");
        // Formatted with the new setting, so the check of the "created" label fails if the card
        // keeps the old date format.
        return store->date.Format().Format(LibDate());
    });
    card->DataFileChanged();
    WaitForQuiet();

    EXPECT_TRUE(card->IsHidden());
    EXPECT_EQ(card->Uid(), 0u);
    EXPECT_EQ(Get<BListView>(card, "group_list")->CountItems(), 0);
    EXPECT_EQ(TextOf<LibMenuField>("address_name"), "Postal");
    EXPECT_EQ(TextOf("country"), "Norway");
    EXPECT_NE(TextOf<BStringView>("created").find(today.String()), std::string::npos);
}

TEST_F(Card, ReturnsToTheHeightThatTheUserChose) {
    Click(card, "low_tabs_toggle");
    EXPECT_EQ(Height(), 522);
    EXPECT_FALSE(card->Flags() & B_NOT_RESIZABLE);
    // Stands in for the user's own resizing; closing the lower part and opening it again must
    // return to 600 and not to the initial 522.
    Change(card, [&] { card->ResizeTo(510, 600); });
    Click(card, "low_tabs_toggle");
    EXPECT_EQ(Height(), 322);
    EXPECT_EQ(FindView(card, "bottom_tabs"), nullptr);
    Click(card, "low_tabs_toggle");
    EXPECT_EQ(Height(), 600);
}

TEST_F(Card, MakesAYearlyEventOfADate) {
    const LibDate birthday(7, 8, 1971);
    BMessage property(MSG_PROPERTY_ADD_EVENT);
    property.AddString("label", "Birthday");
    // Written as the user writes dates, in another language than English.
    property.AddString("value", store.Locked([&] {
        // A reference to the store's own format, so the changes also apply to the card when it
        // reads the date back from the text.
        LibLocaleDate& format = store->date.Format();
        format.SetLanguage(LibLocaleDate::kFrench);
        format.SetMonthFormat(LibLocaleDate::kLong);
        return format.Format(birthday);
    }));
    // No tab follows "Lee", so the event's title must take the name from a field that still has
    // the focus.
    Type("Ann\t\tLee");
    card->SetUid(9);
    card->PostMessage(&property);
    WaitForQuiet();

    BMessage archive;
    ASSERT_EQ(Sent(MSG_EVENT_APPLIED).FindMessage("events", &archive), B_OK);
    pimEvent event(archive);
    EXPECT_EQ(event.Title(), "Ann Lee's Birthday");
    EXPECT_EQ(event.Type(), kEventSpecial);
    EXPECT_EQ(event.GetRepeatCycle(), "MP12 #0");
    EXPECT_EQ(event.StartDate(), birthday);
    // The event starts in 1971, so a hit on the same day in 2030 shows that it repeats by the year
    // and has not ended.
    EXPECT_TRUE(event.OccursBetween(LibDate(7, 8, 2030), LibDate(7, 8, 2030)));
    ASSERT_EQ(event.Attendees().Size(), 1);
    EXPECT_EQ(event.Attendees().First()->Contact(), 9u);
}

} // namespace
