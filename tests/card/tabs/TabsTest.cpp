/*
 * Tests the notes, web and attachments tabs of a card, with one fixture for each. A test loads a
 * contact or fills a tab by typing, dropping and clicking, then looks at the table's columns or
 * applies the card and lists what was stored. Bookmarks and attached files are real files, written
 * below the user's settings folder. Much depends on which row is selected, since the note pane and
 * the remove commands follow the selection.
 */
#include "card/tabs/AttachmentsView.h"
#include "card/tabs/LowerTabs.h"
#include "card/tabs/UrlTable.h"
#include "foundation/files/LibFile.h"
#include "foundation/files/LibNode.h"
#include "foundation/system/netConnection.h"
#include "model/settings/formats/SharedDateData.h"
#include "model/settings/recordlists/SharedContactList.h"
#include "platform/storage/FileContents.h"
#include "platform/storage/FindDirectory.h"

#include <gtest/gtest.h>
#include <unistd.h>

using namespace driver;

namespace {

// The leaf may contain folders, as in "Opera/opera-small.adr". A failed write is reported, but the
// path is returned all the same.
std::string WriteSettingsFile(const char* leaf, std::string_view contents) {
    BPath path;
    find_directory(B_USER_SETTINGS_DIRECTORY, &path);
    path.Append(leaf);
    EXPECT_EQ(ReplaceFileWithFolders(path.Path(), contents), B_OK);
    return path.Path();
}

struct NotesTab : testing::Test, LowerTabs {
    NotesTab() : LowerTabs(kNotes) {}

    /// They all have uid 0, as imported notes do.
    void LoadNotes(const Texts& subjects) {
        pimContact contact;
        for (const std::string& subject : subjects) {
            auto* note = new pimNote("Call");
            note->SetSubject(subject.c_str());
            note->SetText(("About " + subject).c_str());
            // A fixed day in the past, 1 February 2003, so that a note dated today is known to
            // have been touched.
            note->SetLastModified(LibDateTime(1, 2, 2003));
            contact.Notes().Insert(note);
        }
        Load(contact);
    }

    /// With "(new)" after those changed or added today.
    Texts AppliedNotes() {
        Texts notes;
        const auto contact = Apply();
        for (const pimNote* note : contact->Notes()) {
            notes.push_back(std::string(note->Subject().View()) + ": " + note->Text().String());
            if (note->LastModified().Date() == LibDate())
                notes.back() += " (new)";
        }
        return notes;
    }

    // Uses the store's own format, as the date button and the date column do.
    std::string Today() {
        return store.Locked([&] { return store->date.Format().Format(LibDate()); }).String();
    }

    static constexpr char kPane[] = "notes_scroll/notes";
};

TEST_F(NotesTab, AddsANoteAndKeepsWhatIsTyped) {
    LoadNotes({"old"});
    EXPECT_FALSE(IsEnabled("notes/remove_button"));
    Click(card, "notes/add_button");
    Type("Lunch");
    // Clicking the pane ends the subject edit, so what is typed next goes into the note's text.
    Click(card, kPane);
    // Clears what was sent so far, so the check below sees only messages caused by the text and
    // the date button.
    TakeMessages();
    Type("One\n");
    Click(card, "date_button");
    // A message whose code is 0 stands for none sent: neither typing nor the date button may apply
    // the card.
    EXPECT_EQ(Sent(MSG_CARD_APPLY).what, 0u);

    // Going to the other note and back shows that the pane's text was kept with its own note.
    Click(Row("notes_list", 0));
    EXPECT_EQ(TextOf(kPane), "About old");
    Click(Row("notes_list", 1));
    EXPECT_EQ(TextOf(kPane), "One\n" + Today() + "\n");
    EXPECT_EQ(Column("notes_list", "notes_type"), (Texts{"Call", "Message"}));
    EXPECT_EQ(Column("notes_list", "notes_date"), (Texts{"1 Feb 2003", Today()}));
    // The old note was shown but not changed, so it keeps its date and gets no mark.
    EXPECT_EQ(AppliedNotes(), (Texts{"old: About old", "Lunch: One\n" + Today() + "\n (new)"}));
    EXPECT_EQ(TextOf(kPane), "");
}

TEST_F(NotesTab, WritesIntoNoOtherNoteAfterASortOrARemoval) {
    LoadNotes({"c", "b", "a"});
    Click(Row("notes_list", 0));
    auto* list = Get<TableListView>(card, "notes_list");
    // The new text is still only in the pane when the sort moves its note from row 0 to row 2.
    Change(card, [&] {
        Get<BTextView>(card, kPane)->SetText("changed");
        list->SetSortKey(2);
        list->SetSortMode(2, TABLE_SORT_ASCENDING);
    });
    ASSERT_EQ(Column("notes_list", "notes_subject"), (Texts{"a", "b", "c"}));
    // Leaving the note stores its text. Written by the old row number it would land in "a", and
    // the uid cannot help, as all three are 0. Today's date in the last row shows that "c"
    // received it.
    Click(Row("notes_list", 1));
    EXPECT_EQ(Column("notes_list", "notes_date"), (Texts{"1 Feb 2003", "1 Feb 2003", Today()}));
    // This removes "b", the selected note. The pane has to be emptied with it, or its text could
    // pass to another note.
    Click(card, "notes/remove_button");
    EXPECT_EQ(TextOf(kPane), "");
    EXPECT_EQ(AppliedNotes(), (Texts{"c: changed (new)", "a: About a"}));
}

struct WebTab : testing::Test, LowerTabs {
    WebTab() : LowerTabs(kWeb) {}

    // A bookmark is an empty file: its type marks it as one, and the title and address are
    // attributes.
    static std::string WriteBookmark(const char* leaf, const char* title, const char* address) {
        std::string path = WriteSettingsFile(leaf, "");
        LibSetMimeType(path.c_str(), "application/x-vnd.Be-bookmark");
        LibNode node(path.c_str());
        node.WriteStringAttr("META:title", title);
        node.WriteStringAttr("META:url", address);
        return path;
    }

    Texts AppliedLinks() {
        Texts links;
        const auto contact = Apply();
        for (const pimUrl* link : contact->Urls())
            links.push_back(std::string(link->SiteName().View()) + "|" + link->Address().String());
        return links;
    }
};

TEST_F(WebTab, TakesTypedAndDroppedSites) {
    BView* table = Get(card, "url_table");
    DropText(table, "ftp://files.example");
    DropText(table, "HTTP://refused.example");
    // Only a bookmark file is taken. An address in the contents of a plain text file does not
    // count.
    DropFiles(table, {WriteSettingsFile("plain.txt", "http://refused.example")});
    DropFiles(table, {WriteBookmark("mark", "Tides", "http://tides.example")});
    Click(card, "web/add_button");
    Type("Mine");
    EXPECT_EQ(AppliedLinks(),
              (Texts{"|ftp://files.example", "Tides|http://tides.example", "Mine|http://"}));

    Click(Row("url_table", 0));
    PressKey(B_DELETE);
    // After the key removes the first row the selection passes to the next, so the button takes
    // "Tides" without another click.
    Click(card, "web/remove_button");
    EXPECT_EQ(AppliedLinks(), (Texts{"Mine|http://"}));
}

TEST_F(WebTab, OffersBookmarksWholeAndNeverTakesOneForACommand) {
    // With 220 characters the address is far longer than a menu label, and it still has to reach
    // the link uncut.
    const std::string longAddress = "http://a.example/?q=" + std::string(200, 'x');
    WriteBookmark("NetPositive/Bookmarks/Work/one", "Remove", longAddress.c_str());
    const std::string folder = UrlTable::BookmarkFolder().Path();
    // The link leads from a subfolder back to the folder above it. A menu that followed it would
    // never finish building. The bookmark is written first because that creates the folder.
    ASSERT_EQ(symlink(folder.c_str(), (folder + "/Work/loop").c_str()), 0);

    const Spot table = Get(card, "url_table");
    Click(table, B_SECONDARY_MOUSE_BUTTON);
    // Parentheses mark disabled items. Nothing is selected yet, and the Opera file does not exist
    // at this point.
    EXPECT_EQ(OpenMenuLabels(), (Texts{"Add", "(Remove)", "(Browse)", "Open NetPositive Bookmarks",
                                       "NetPositive Bookmarks", "(Opera Bookmarks)"}));
    PickFromOpenMenu({"NetPositive Bookmarks", "Work", "Remove"});

    // The file appears after the menu was first shown, so the menu has to look for it again each
    // time it opens.
    WriteSettingsFile("Opera/opera-small.adr", "#FOLDER\r\n\tNAME=News\r\n\r\n#URL\r\n\tname=Daily"
                                               "\r\n\tURL=" +
                                                   longAddress + "\r\n-\r\n");
    PickFromContextMenu(table, {"Opera Bookmarks", "News", "Daily"});
    // The bookmark titled "Remove" became a link, so the menu did not mistake it for the command
    // of that name.
    EXPECT_EQ(AppliedLinks(), (Texts{"Remove|" + longAddress, "Daily|" + longAddress}));
}

struct AttachmentsTab : testing::Test, LowerTabs {
    AttachmentsTab() : LowerTabs(kAttachments) {
        store.Locked([&] {
            // Created in this order, the three get the uids 1 to 3 that the tests use.
            for (const char* name : {"Ann", "Bob", "Cy"})
                store->contacts.Create()->Name().SetFirst(name);
        });
        pimContact ann;
        ann.SetUid(1);
        Load(ann);
    }

    // Without a drop point the tab only answers whether it would take something. With one it also
    // attaches what it can, so the call changes the table.
    bool Offer(uint32 kind, std::initializer_list<int32> uids, bool drop) {
        BMessage message(kind);
        for (const int32 uid : uids)
            message.AddInt32("uid", uid);
        if (drop)
            message.AddPoint("_drop_point_", BPoint());
        bool allowed = false;
        auto* tab = Get<AttachmentsView>(card, "attachments");
        Change(card, [&] { allowed = tab->IsAllowed(&message); });
        return allowed;
    }

    Texts Items() { return Column(kTable, "item"); }

    static constexpr char kTable[] = "attachment_table";
};

TEST_F(AttachmentsTab, AttachesOtherContactsAndFollowsThem) {
    EXPECT_TRUE(Offer(KIND_CONTACT, {1, 2, 3}, false));
    EXPECT_EQ(Items(), Texts{});
    // Uid 1 is the card's own contact and brings the alert. Uid 99 belongs to no contact and is
    // passed over silently, and the other two are attached.
    EXPECT_TRUE(Offer(KIND_CONTACT, {1, 2, 3, 99}, true));
    EXPECT_EQ(AnswerAlert("OK"),
              "You can not attach a contact to itself.  Please select another contact.");
    EXPECT_EQ(FindAlert(), nullptr);
    EXPECT_EQ(Items(), (Texts{"Bob", "Cy"}));
    // Both are attached already, so nothing is left to take. The event below has the same number
    // but is of another kind.
    EXPECT_FALSE(Offer(KIND_CONTACT, {2, 3}, false));
    EXPECT_TRUE(Offer(KIND_EVENT, {2}, false));

    store.Locked([&] {
        store->contacts.FindByUid(2)->Name().SetLast("Ray");
        store->contacts.FindByUid(3)->SetFlags(pimObject::kDeleted);
    });
    store.Save(KIND_CONTACT, {2, 3});
    // A deleted contact cannot be attached again, so only Bob's row is left, now under his new
    // name.
    Offer(KIND_CONTACT, {3}, true);
    EXPECT_EQ(Items(), Texts{"Bob Ray"});

    DoubleClick(Row(kTable, 0));
    EXPECT_EQ(Sent(MSG_EDIT_CONTACT).FindInt32("uid"), 2);
    Click(card, "info_btn");
    EXPECT_TRUE(Sent(MSG_SHOW_CONTACT_INFO).HasPoint("location"));
    PressKey(B_DELETE);
    EXPECT_TRUE(Offer(KIND_CONTACT, {2}, false));
}

TEST_F(AttachmentsTab, AttachesEachFileOnceAndOpensNoneOfAnotherComputer) {
    pimContact contact;
    auto* remote = new pimAttachment(KIND_FILE);
    // The part before the first slash names the computer, and the rest is the path there.
    remote->SetName("far-desk/home/plan.txt");
    contact.Attachments().Insert(remote);
    Load(contact);

    const std::string first = WriteSettingsFile("first.txt", "1");
    const std::string second = WriteSettingsFile("second.txt", "2");
    Click(card, "add_file_button");
    ChooseFile(first);
    // The first file was already attached through the file panel, so only the second adds a row.
    DropFiles(Get(card, kTable), {first, second});
    LibString host;
    netConnection::GetCurrentHostName(host, false);
    // A local file is listed as this computer's name followed by its full path.
    EXPECT_EQ(Items(),
              (Texts{"far-desk/home/plan.txt", host.String() + first, host.String() + second}));

    DoubleClick(Row(kTable, 0));
    EXPECT_NE(AnswerAlert("OK").find("'far-desk'"), std::string::npos);
    PickFromContextMenu(Row(kTable, 0), {"Remove"});
    EXPECT_EQ(Apply()->Attachments().Size(), 2);
}

} // namespace
