/*
 * Works the phone, email and group tables of a contact card through clicks, menus, typing, drags
 * and drops, and checks what the card shows, sends and saves. A test starts from the blank card or
 * loads a contact, acts on rows, and then applies the card and compares the resulting numbers or
 * addresses as lines of text. The card and its store come from OpenCard, and requests to dial,
 * mail or show a tip are read back as sent messages.
 */
#include "card/OpenCard.h"

#include "card/PhoneTable.h"
#include "model/settings/formats/SharedPhoneFormatData.h"
#include "model/settings/kinds/SharedEmailAccountData.h"
#include "model/settings/kinds/SharedPhoneLocaleData.h"
#include "toolkit/shell/ShellCommands.h"

#include <fstream>
#include <gtest/gtest.h>

using namespace driver;

namespace {

using Lines = std::vector<std::string>;

class CardTables : public testing::Test, public OpenCard {
protected:
    // The name must be that of a kind in the store, as the result of Find is used unchecked.
    uint32 PhoneKind(const char* name) {
        return store.Locked([&] { return store->phoneKinds.Kinds().Find(name)->Uid(); });
    }

    PhoneTable* Phones() { return Get<PhoneTable>(card, "phone_list"); }

    // Looks the row up on each call, because extra rows for second numbers move the ones below. It
    // gives the first row of the kind.
    Spot PhoneRow(const char* kind) {
        return Row("phone_list", Phones()->IndexOfUid(static_cast<int32>(PhoneKind(kind))), 130);
    }

    /// "kind number", with a star for a default.
    Lines AppliedNumbers() {
        const auto contact = Apply();
        // The lock covers the kind names read from the store and is taken after the card has been
        // applied. A default without a number still gives a line, such as "Home FAX *".
        const ContactData lock;
        Lines lines;
        for (const pimPhoneNumber* number : contact->PhoneNumbers()) {
            lines.push_back(
                std::string(store->phoneKinds.Kinds().FindByUid(number->Uid())->Name().View()) +
                " " + number->Number().String() + (number->Default() ? "*" : ""));
        }
        return lines;
    }

    // Writes the account's number instead of its name, so it reads nothing from the store and
    // needs no lock.
    Lines AppliedEmails() {
        const auto contact = Apply();
        Lines lines;
        for (const pimEmail* email : contact->Emails()) {
            lines.push_back(std::to_string(email->Account()) + " " + email->Address().String() +
                            (email->Default() ? "*" : ""));
        }
        return lines;
    }
};

// With area code 416, the seven digits typed for Home become "(416) 555-1234", while the eleven
// typed for Office stay as they are. Home comes first in the result although Office was typed
// first.
TEST_F(CardTables, LaysOutATypedNumberAndDialsIt) {
    store.Locked([&] { store->phoneFormat.Regions().GetCurrent()->SetAreaCode("416"); });
    Click(card, "phone_button");
    PickFromContextMenu(PhoneRow("Home"), {"Dial…"});
    EXPECT_EQ(AnswerAlert("OK"), "No number was entered to dial");

    for (const auto& [kind, typed] :
         {std::pair{"Office", "14165551234\t"}, {"Home", "5551234\t"}}) {
        PickFromContextMenu(PhoneRow(kind), {"Edit"});
        // The tab at the end of the text leaves the editor and so completes the edit.
        Type(typed);
    }
    Click(card, "phone_view/phone_button");
    EXPECT_STREQ(Sent(MSG_DIAL_NUMBER).FindString("number"), "(416) 555-1234");
    EXPECT_EQ(AppliedNumbers(), (Lines{"Home (416) 555-1234", "Office 14165551234"}));
}

// The edit of a kind's second row lays out that row, and leaves the first as it was typed.
TEST_F(CardTables, LaysOutTheNumberOfTheRowThatWasEdited) {
    store.Locked([&] { store->phoneFormat.Regions().GetCurrent()->SetAreaCode("416"); });
    pimContact contact;
    contact.PhoneNumbers().Add(PhoneKind("Office"), "5559999", "", false);
    contact.PhoneNumbers().Add(PhoneKind("Office"), "1", "", false);
    Load(contact);
    Click(card, "phone_button");
    const int32 second = Phones()->IndexOfUid(static_cast<int32>(PhoneKind("Office"))) + 1;
    PickFromContextMenu(Row("phone_list", second, 130), {"Edit"});
    // The typed digits replace the loaded "1" and are not added to it.
    Type("5551234\t");
    EXPECT_EQ(AppliedNumbers(), (Lines{"Office 5559999", "Office (416) 555-1234"}));
}

TEST_F(CardTables, KeepsADefaultNumberForEachTypeWhileNumbersMove) {
    pimContact contact;
    contact.PhoneNumbers().Add(PhoneKind("Home"), "1", "", false);
    contact.PhoneNumbers().Add(PhoneKind("Office"), "2", "", false);
    Load(contact);
    Click(card, "phone_button");
    // Home and Office are both voice numbers, so Office takes the star from Home. Home FAX is of
    // another type and keeps its own.
    for (const char* kind : {"Home", "Home FAX", "Office"})
        PickFromContextMenu(PhoneRow(kind), {"Make Default"});
    // The swap moves the numbers but not the star: Office gets "1" and stays the default, and Home
    // gets "2" without becoming one.
    PickFromContextMenu(PhoneRow("Office"), {"Swap With", "Voice", "Home"});
    EXPECT_EQ(AppliedNumbers(), (Lines{"Home 2", "Office 1*", "Home FAX *"}));

    // A cleared Home is left out of the result, while Home FAX, also without a number, stays
    // because it is a default.
    PickFromContextMenu(PhoneRow("Home"), {"Clear"});
    EXPECT_EQ(AppliedNumbers(), (Lines{"Office 1*", "Home FAX *"}));
}

TEST_F(CardTables, GivesEachContactItsOwnNumberUnderACollapsedHeading) {
    const auto withFax = [&](const char* kind, const char* number) {
        pimContact contact;
        contact.PhoneNumbers().Add(PhoneKind(kind), number, "", false);
        return contact;
    };
    Load(withFax("Home FAX", "111"));
    PhoneTable* table = Phones();
    const uint32 fax = PhoneKind("Home FAX");
    // The heading stays collapsed for the second contact too. Each number must still be applied
    // from its hidden row, and "111" must not linger there when "222" is loaded.
    Change(card, [&] { table->Collapse(table->Superitem(table->RowOfKind(fax))); });
    EXPECT_EQ(AppliedNumbers(), Lines{"Home FAX 111"});
    Load(withFax("Office FAX", "222"));
    EXPECT_EQ(AppliedNumbers(), Lines{"Office FAX 222"});
}

// A second number of a kind is labelled as one, beside the first, and keeps its kind.
TEST_F(CardTables, ShowsEachNumberOfAKindOnARowOfItsOwn) {
    PhoneTable* table = Phones();
    // Reads the full list, so rows under a collapsed heading are counted as well.
    const auto labels = [&] {
        Lines texts;
        Inspect(card, [&] {
            for (int32 index = 0; index < table->FullListCountItems(); ++index)
                texts.push_back(table->FullListItemAt(index)->CellAt("phone_loc").Text());
        });
        return texts;
    };
    const Lines empty = labels();
    pimContact contact;
    for (const auto& [kind, number] : {std::pair{"Office", "111"},
                                       {"Portable", "222"},
                                       {"Office", "333"},
                                       {"Portable", "444"},
                                       {"Pager", "555"},
                                       {"Pager", "666"}})
        contact.PhoneNumbers().Add(PhoneKind(kind), number, "", false);
    Load(contact);
    Lines expected = empty;
    // The search runs from the back, and base() gives the place just after the match, so "Office
    // (2)" is expected directly below the last "Office".
    for (const char* kind : {"Office", "Portable", "Pager"})
        expected.insert(std::find(expected.rbegin(), expected.rend(), kind).base(),
                        kind + std::string(" (2)"));
    EXPECT_EQ(labels(), expected);
    // The numbers come back in the order they were added to the contact, not in the order of the
    // rows.
    EXPECT_EQ(AppliedNumbers(), (Lines{"Office 111", "Portable 222", "Office 333", "Portable 444",
                                       "Pager 555", "Pager 666"}));
    // A blank contact has to take the extra rows away again.
    Load(pimContact());
    EXPECT_EQ(labels(), empty);
}

TEST_F(CardTables, ShowsEachEmailOfAKindOnARowOfItsOwn) {
    // A kind with the name of a command is still a kind.
    store.Locked([&] { store->emailKinds.Kinds().First()->SetName("Clear"); });
    // Lets the card pick up the new name before rows and menus are used.
    card->UpdateEmailLocations();
    pimContact contact;
    contact.Emails().Add(2, "shown@x", false);
    // Row 0 is the kind now named Clear, and rows 1 and 2 both belong to Office. The address of
    // account 99 fits no kind and is missing from the applied result.
    contact.Emails().Add(2, "unseen@x", true);
    contact.Emails().Add(99, "of-no-kind@x", false);
    Load(contact);
    Inspect(card, [&] {
        auto* table = Get<TableListView>(card, "email_list");
        EXPECT_STREQ(table->ItemAt(2)->CellAt("email_loc").Text(), "Office (2)");
    });
    PickFromContextMenu(Row("email_list", 2), {"Send…"});
    EXPECT_STREQ(Sent(MSG_EMAIL_TO).FindString("mailto"), "unseen@x");

    // Row 0 holds no address, so the swap moves "shown@x" there and empties row 1. Making row 0
    // the default then takes the star from "unseen@x".
    PickFromContextMenu(Row("email_list", 1), {"Swap With", "Clear"});
    PickFromContextMenu(Row("email_list", 0), {"Make Default"});
    Click(card, "send_email_button");
    EXPECT_STREQ(Sent(MSG_EMAIL_TO).FindString("mailto"), "shown@x");
    EXPECT_EQ(AppliedEmails(), (Lines{"2 unseen@x", "1 shown@x*"}));

    // The button takes the default away again, as the last check shows. Row 1 was emptied by the
    // swap, so there is nothing to send from it.
    Click(card, "default_email_button");
    PickFromContextMenu(Row("email_list", 1), {"Send…"});
    EXPECT_EQ(AnswerAlert("OK"), "An address needs to be entered first.");
    EXPECT_EQ(AppliedEmails(), (Lines{"2 unseen@x", "1 shown@x"}));
}

// A mail without a sender gives a default address without text, which marks its row still.
TEST_F(CardTables, MarksTheRowOfADefaultAddressWithoutText) {
    pimContact contact;
    contact.Emails().Add(2, "", true);
    contact.Emails().Add(1, "home@x", false);
    Load(contact);
    PickFromContextMenu(Row("email_list", 1), {"Edit"});
    // The edit supplies just the text, so the star in the result comes from the default that was
    // loaded.
    Type("office@x\t");
    EXPECT_EQ(AppliedEmails(), (Lines{"1 home@x", "2 office@x*"}));
}

TEST_F(CardTables, TakesTheSenderOfADroppedMail) {
    const std::string path = store.Path() + ".eml";
    // The stream is a temporary, so the file is written out and closed at the end of this
    // statement, before it is dropped on the card.
    std::ofstream(path) << "From: Ann Lee <ann@example.org>\r\nSubject: Hello\r\n\r\nHello\r\n";
    Click(Row("email_list", 1));
    // The store's own file is not a mail, so dropping it must add no address.
    DropFiles(Row("email_list", 1), {store.Path()});
    EXPECT_EQ(AppliedEmails(), Lines{});
    // Row 1 stands for account 2. Of the sender line only the address is taken, without the name
    // in front of it.
    DropFiles(Row("email_list", 1), {path});
    EXPECT_EQ(AppliedEmails(), Lines{"2 ann@example.org"});
}

TEST_F(CardTables, ShowsAGroupsDescriptionAsATip) {
    store.Locked(
        [&] { store->groups.Groups().FindByUid(7)->SetDescription("Sings on Thursdays"); });
    Click(card, "groups_button");
    MoveMouse(Row("group_list", 0));
    MoveMouse(Row("group_list", 1));
    const BMessage tip = Sent(MSG_SHOW_TIP);
    EXPECT_STREQ(tip.FindString("tip"), "Sings on Thursdays");
    EXPECT_EQ(tip.FindInt16("edelay"), 3);

    // Moving along the same row sends nothing more; moving on to row 2 sends a message that hides
    // the tip.
    MoveMouse(Row("group_list", 1, 60));
    EXPECT_TRUE(TakeMessages().empty());
    MoveMouse(Row("group_list", 2));
    EXPECT_FALSE(Sent(MSG_SHOW_TIP).FindBool("show"));
}

// From the names down the address, then the panel on the right and the buttons at the bottom.
TEST_F(CardTables, TabReachesTheTablesAndTypingThereFillsThem) {
    // Starts at the focused view and climbs through its parents. The first name found is kept
    // unless a table is met, whose name replaces it; without a focus the name stays empty.
    const auto focused = [&] {
        std::string name;
        Inspect(card, [&] {
            // An editor stands for its table.
            for (const BView* view = card->CurrentFocus(); view; view = view->Parent()) {
                if (name.empty() || dynamic_cast<const TableListView*>(view))
                    name = view->Name();
            }
        });
        return name;
    };
    const auto tabTo = [&](const std::string& name) {
        // The limit of 40 presses lets a view that cannot be reached fail the check below instead
        // of looping forever.
        for (int presses = 0; presses < 40 && focused() != name; ++presses)
            Type("\t");
        EXPECT_EQ(focused(), name);
    };
    Load(pimContact());
    Click(card, "first_name");
    Lines order;
    // The focus starts on first_name, which also ends the round, so the body has to run once
    // before the condition is tested. The round has 26 names, and the limit of 40 stops one that
    // does not close.
    do {
        order.push_back(focused());
        Type("\t");
    } while (focused() != "first_name" && order.size() < 40);
    // The fields of a home address without a company or second street line show none.
    EXPECT_EQ(order, (Lines{"first_name",
                            "middle_name",
                            "last_name",
                            "suffix_name",
                            "address_name",
                            "street1",
                            "city",
                            "state",
                            "zip",
                            "country",
                            "emails_button",
                            "phone_button",
                            "keywords_button",
                            "groups_button",
                            "menu",
                            "previous_button",
                            "next_button",
                            "email_list",
                            "low_tabs_toggle",
                            "marked",
                            "desk_bar",
                            "ok_btn",
                            "apply_btn",
                            "cancel_btn",
                            "clear_btn",
                            "prefix_name"}));

    // A character typed in a table goes into its first row, and Control+Tab leaves it.
    tabTo("email_list");
    Type("ada@example.org");
    PressKey(B_TAB, B_COMMAND_KEY);
    // This button is not in the order above, which was taken on a blank card; it is a stop now
    // that an address has been typed.
    EXPECT_EQ(focused(), "send_email_button");
    tabTo("phone_button");
    // A space presses the focused button, so the phone table is opened without the mouse.
    Type(" ");
    tabTo("phone_list");
    Type("5551234");
    PressKey(B_TAB, B_COMMAND_KEY);
    EXPECT_EQ(AppliedEmails(), Lines{"1 ada@example.org"});
    // No area code is set in this test, so the seven digits are laid out as "555-1234" alone.
    EXPECT_EQ(AppliedNumbers(), Lines{"Home 555-1234"});
}

} // namespace
