/*
 * Checks how page items pass through a BMessage: which stored items are accepted, and whether a
 * choice made in an item's menu is archived and comes back when another item is restored from it.
 * The menu tests build a menu from the item, hand an entry back to the item and then read its
 * archive or its values.
 */
#include "model/settings/formats/SharedContactFormatData.h"
#include "platform/interface/menus/BMenu.h"
#include "platform/interface/menus/BMenuItem.h"
#include "printing/PageTemplate.h"
#include "printing/content/PageContactItem.h"
#include "printing/content/PageContentItemList.h"
#include "printing/content/PageItemKinds.h"
#include "printing/content/PageTodoItem.h"
#include "support/store/RunningStore.h"

#include <gtest/gtest.h>

namespace {

TEST(PageTemplate, LengthsInEitherUnitGiveTheSamePoints) {
    // One inch is 72 points, and so is 2.54 cm; unit 0 stands for inches and unit 1 for
    // centimeters.
    for (const auto& [unit, length] : {std::pair{0, 1.0f}, {1, 2.54f}}) {
        BMessage layout;
        layout.AddInt32("units", unit);
        layout.AddFloat("top", length);
        EXPECT_NEAR(page_template::Distance(layout, "top"), 72, 0.001);
    }
}

TEST(PageContentItems, RestoringSkipsWhatIsDamagedAndTrustsTheMessageCode) {
    const struct {
        uint32 code;
        int32 type;
        PageCell cell;
    } stored[] = {
        {9, 9, {}},           {12, 12, {}},          {2, 8, {1, 2, 0, 6}}, {3, 3, {0, 0, 0, 6}},
        {3, 3, {0, 6, 6, 7}}, {3, 3, {-1, 6, 0, 6}}, {3, 3, {3, 2, 0, 6}},
    };
    BMessage layout;
    // The message code and the archived type can differ: the entry {2, 8} comes back as the
    // monthly kind of code 2. Code 12 is unknown and skipped, as are the four entries of code 3,
    // with cells such as {-1, 6, 0, 6} or {3, 2, 0, 6}. Two items remain.
    for (const auto& [code, type, cell] : stored) {
        PageContentItem item(type);
        item.SetCell(cell);
        BMessage content(code);
        item.Archive(content);
        layout.AddMessage("content", &content);
    }

    PageContentItemList items;
    items.Restore(layout);
    ASSERT_EQ(items.Size(), 2);
    EXPECT_STREQ(items[0]->Name(), "Note Pad");
    // The plain item archived above wrote no value for the lines, so they are off here, although a
    // newly created note pad has them on.
    EXPECT_FALSE(dynamic_cast<PageNotesItem&>(*items[0]).ShowRuledLines());
    EXPECT_EQ(items[1]->Kind(), PageContentItem::kMonthly);
    EXPECT_EQ(items[1]->Cell(), (PageCell{1, 2, 0, 6}));

    // Restoring replaces the earlier items, so an empty message leaves an empty list.
    items.Restore(BMessage());
    EXPECT_TRUE(items.IsEmpty());
}

TEST(PageContentItems, MenuEntriesChangeWhatIsStored) {
    const struct {
        int32 kind;
        const char* label;
        const char* key;
        bool atFirst;
    } toggles[] = {
        {1, "Reset Calendar Per Occurence", "page_banner_reset", true},
        {4, "Show Scale", "page_daily_show_scale", true},
        {6, "Show Ruled Lines", "page_note_show_lines", true},
        {6, "Show Completed", "page_todo_show_complete", false},
        {8, "Print Marked Only", "page_contact_marked", false},
        {9, "Show Ruled Lines", "page_note_show_lines", true},
    };
    const RunningStore store;
    for (const auto& [kind, label, key, atFirst] : toggles) {
        const auto item = FindPageItemKind(kind)->create();
        BMenu menu("");
        item->AddPropertyItems(&menu);
        EXPECT_EQ(menu.FindItem(label)->IsMarked(), atFirst) << label;
        // The choice acts on the item, whose archive must now hold the opposite of the first
        // state. A second item and a new menu then show that the value is also read back.
        item->CheckPropertyItems(menu.FindItem(label));

        BMessage archive;
        item->Archive(archive);
        EXPECT_EQ(archive.FindInt32("type"), kind);
        EXPECT_EQ(archive.FindBool(key), !atFirst) << label;

        const auto restored = FindPageItemKind(kind)->create();
        restored->Restore(archive);
        BMenu again("");
        restored->AddPropertyItems(&again);
        EXPECT_EQ(again.FindItem(label)->IsMarked(), !atFirst) << label;
    }
}

TEST(PageContentItems, ContactTellsAlignmentsAndFormatsOfTheSameNameApart) {
    const RunningStore store;
    store.Locked([&] {
        ContactFormatList& formats = store->contactFormats.Formats();
        formats.Clear();
        // "Right" is also the name of an alignment and occurs twice, so a label alone cannot tell
        // which entry was meant.
        for (const char* name : {"Label", "Right", "Right"})
            formats.Insert(new ContactFormat(name, "", false));
    });
    PageContactItem item;
    BMenu menu("");
    item.AddPropertyItems(&menu);
    EXPECT_EQ(menu.FindMarked(), nullptr);

    EXPECT_TRUE(item.CheckPropertyItems(menu.SubmenuAt(2)->FindItem("Center")));
    // The last entry is fetched by position for that reason. Choosing this format must leave the
    // horizontal alignment at 514; the "Center" of the other submenu changes it to 516 and leaves
    // the vertical one at 4144.
    item.CheckPropertyItems(menu.ItemAt(menu.CountItems() - 1));
    EXPECT_EQ(item.VerticalAlignment(), 4144);
    EXPECT_EQ(item.HorizontalAlignment(), 514);
    EXPECT_EQ(item.Selection(), 1);

    item.CheckPropertyItems(menu.SubmenuAt(3)->FindItem("Center"));
    BMessage archive;
    item.Archive(archive);
    EXPECT_EQ(archive.FindInt32("page_contact_horz_align"), 516);
    EXPECT_EQ(archive.FindInt32("page_contact_vert_align"), 4144);
    EXPECT_EQ(archive.FindInt32("page_contact_format"), 1);
}

} // namespace
