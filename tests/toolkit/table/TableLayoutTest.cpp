/*
 * Checks that layouts survive being archived and restored, both by themselves and through a table.
 * One test compares the archive with a stored file byte for byte, one restores an arrangement onto
 * a table that was changed meanwhile, and one feeds in values that fit no column. The list test
 * covers the uids that the layouts are found by.
 */
#include "SampleLayout.h"
#include "TableFixture.h"
#include "support/StoredBytes.h"
#include "support/TestPaths.h"
#include "toolkit/table/TableLayoutList.h"

using TableLayouts = TableFixture;

TEST(TableLayoutList, KeepsUidsApartAndTellsWhatTheyBecomeWhenSaved) {
    TableLayoutList list;
    for (const char* name : {"Home", "Work", "Club"})
        list.Add(name);
    list.RemoveByUid(1);
    // Home, Work and Club got 1 to 3. The freed 1 is not given out again, so an old uid cannot
    // come to mean Choir.
    EXPECT_EQ(list.Add("Choir")->Uid(), 4);
    EXPECT_EQ(list.Find("club"), nullptr);

    BMessage archive;
    list.Archive(archive);
    TableLayoutList restored;
    // Must be gone after `Restore`, which replaces the list: Work, Club and Choir make three.
    restored.Add("Stale");
    restored.Restore(archive);
    EXPECT_EQ(restored.Size(), 3);
    // Uids may change on saving, so a stored reference has to be translated with `ArchivedUid`
    // before it is looked up in the restored list.
    EXPECT_STREQ(restored.Find(list.ArchivedUid(3))->Name(), "Club");
}

// Data files of earlier versions hold exactly these bytes, which a layout read from them must
// archive again.
TEST(TableLayout, IsArchivedToTheBytesOfStoredFiles) {
    TableLayout layout;
    FillLayout(layout);
    ExpectStoredBytes("tests/toolkit/table/data/layout.archive", ArchivedBytes(layout),
                      [](const BMessage& archive) {
                          TableLayout read;
                          read.Restore(archive);
                          EXPECT_STREQ(read.Name(), "Rowing club");
                          EXPECT_EQ(read.Size(), 2);
                          // A failed `EXPECT_EQ` does not stop the test, so this returns before
                          // `Get` is asked for entries that are not there.
                          if (read.Size() != 2)
                              return std::string();
                          const TableColumnLayout& last = *read.Get(0);
                          EXPECT_EQ(std::tuple(last.Index(), last.Sort(), std::string(last.Name()),
                                               std::string(last.Label()),
                                               std::string(last.Format()), last.HasFocus(),
                                               last.Width(), last.Flags(), last.IsShown()),
                                    std::tuple(1, 2, std::string("last"), std::string("Surname"),
                                               std::string("%s"), true, 82.5f, 0x21, true));
                          EXPECT_FALSE(read.Get(1)->IsShown());
                          // Archives what was read, so that a value lost or altered by `Restore`
                          // shows up as different bytes.
                          return ArchivedBytes(read);
                      });
}

TEST_F(TableLayouts, BringBackOrderWidthsVisibilityAndTheLastSortKeyWithOneSort) {
    AddPeople();
    TableLayout plain;
    table->Archive(plain);

    const int32 order[] = {0, 2, 1};
    table->SetDisplayOrder(order);
    table->ColumnAt("last")->SetWidth(60);
    // Takes out the column by its label, not its name.
    table->ExtractColumn("Middle", true);
    table->SetSortKey(0);
    table->SetSortKey(2);
    table->ReverseSortMode(2);
    TableLayout arranged("Mine");
    table->Archive(arranged);
    BMessage archive;
    arranged.Archive(archive);

    table->Restore(plain);
    EXPECT_EQ(ShownColumns(), (Texts{"first", "middle", "last"}));
    EXPECT_EQ(table->FirstSortKey(), nullptr);
    // Gives the table another sort key, which the restored layout has to replace with `last`.
    table->SetSortKey(0);

    TableLayout read;
    read.Restore(archive);
    // Counts only the sorts of the next `Restore`: order, widths and sort key must together cost
    // one.
    table->sorts = 0;
    table->Restore(read);
    EXPECT_EQ(ShownColumns(), (Texts{"first", "last"}));
    // 100 for `first`, 1 between the columns and 60 for `last`; the hidden `middle` takes no room.
    EXPECT_EQ(table->ColumnAt("last")->End(), 161);
    EXPECT_EQ(Cells("last"), (Texts{"Young", "Marsh", "Marsh"}));
    EXPECT_FALSE(table->IsSortKey(table->ColumnAt("first")));
    EXPECT_EQ(table->sorts, 1);
}

TEST_F(TableLayouts, SurviveADamagedArchive) {
    BMessage archive;
    for (const char* name : {"gone", "last", "first"}) {
        // Each entry has an index beyond the three columns, and `gone` names none of them.
        archive.AddInt32("index", 99);
        archive.AddString("name", name);
        archive.AddInt32("sort", 7);
    }
    archive.AddFloat("width", 1);
    // There are two widths for three entries: 1 goes to `gone`, the one that is not a number to
    // `last`, and `first` has none.
    archive.AddFloat("width", std::numeric_limits<float>::quiet_NaN());
    TableLayout layout;
    layout.Restore(archive);
    table->Restore(layout);
    EXPECT_EQ(ShownColumns(), (Texts{"first", "middle", "last"}));
    // Three widths of 100 and two gaps of 1: no damaged width was taken over.
    EXPECT_EQ(table->ColumnAt("last")->End(), 302);
    EXPECT_EQ(table->FirstSortKey(), nullptr);
}
