#include "TableFixture.h"
#include "toolkit/table/TableLayoutList.h"

using TableLayouts = TableFixture;

TEST(TableLayoutList, KeepsUidsApartAndTellsWhatTheyBecomeWhenSaved) {
    TableLayoutList list;
    for (const char* name : {"Home", "Work", "Club"})
        list.Add(name);
    list.RemoveByUid(1);
    EXPECT_EQ(list.Add("Choir")->Uid(), 4);
    EXPECT_EQ(list.Find("club"), nullptr);

    BMessage archive;
    list.Archive(archive);
    TableLayoutList restored;
    restored.Add("Stale");
    restored.Restore(archive);
    EXPECT_EQ(restored.Size(), 3);
    EXPECT_STREQ(restored.Find(list.ArchivedUid(3))->Name(), "Club");
}

TEST_F(TableLayouts, BringBackOrderWidthsVisibilityAndTheLastSortKeyWithOneSort) {
    AddPeople();
    TableLayout plain;
    table->Archive(plain);

    const int32 order[] = {0, 2, 1};
    table->SetDisplayOrder(order);
    table->ColumnAt("last")->SetWidth(60);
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
    table->SetSortKey(0);

    TableLayout read;
    read.Restore(archive);
    table->sorts = 0;
    table->Restore(read);
    EXPECT_EQ(ShownColumns(), (Texts{"first", "last"}));
    EXPECT_EQ(table->ColumnAt("last")->End(), 161);
    EXPECT_EQ(Cells("last"), (Texts{"Young", "Marsh", "Marsh"}));
    EXPECT_FALSE(table->IsSortKey(table->ColumnAt("first")));
    EXPECT_EQ(table->sorts, 1);
}

TEST_F(TableLayouts, SurviveADamagedArchive) {
    BMessage archive;
    for (const char* name : {"gone", "last", "first"}) {
        archive.AddInt32("index", 99);
        archive.AddString("name", name);
        archive.AddInt32("sort", 7);
    }
    archive.AddFloat("width", 1);
    archive.AddFloat("width", std::numeric_limits<float>::quiet_NaN());
    TableLayout layout;
    layout.Restore(archive);
    table->Restore(layout);
    EXPECT_EQ(ShownColumns(), (Texts{"first", "middle", "last"}));
    EXPECT_EQ(table->ColumnAt("last")->End(), 302);
    EXPECT_EQ(table->FirstSortKey(), nullptr);
}
