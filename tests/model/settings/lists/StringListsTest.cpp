/*
 * Exercises the settings that hold lists of texts: their built-in entries, adding without
 * duplicates, the codes that states and countries carry, and filling a menu. The list itself is
 * handed out by reference, so callers can change it without going through the settings object.
 * Several tests do just that and check that later lookups, additions and archives follow the list
 * as it then stands.
 */
#include "model/settings/Archives.h"
#include "model/settings/lists/ListSettings.h"
#include "platform/interface/menus/BMenuItem.h"
#include "toolkit/widgets/menus/LibMenuButton.h"

#include <gtest/gtest.h>

namespace {

// Pass the exact number of entries: the last text is looked up at count - 1, and the size is
// compared after the trip. A list built with a code is already filled, so SetDefault has to
// replace the entries; appending them would double the size.
template <typename List>
void ExpectBuiltIn(const char* key, int32 count, const char* first, const char* last) {
    SCOPED_TRACE(first);
    List list('test');
    list.SetDefault();
    const BMessage archive = ArchiveOf(list);
    EXPECT_STREQ(archive.FindString(key, 0), first);
    EXPECT_STREQ(archive.FindString(key, count - 1), last);

    List scratch;
    EXPECT_TRUE(scratch.Strings().IsEmpty());
    scratch.Restore(archive);
    EXPECT_EQ(scratch.Strings().Size(), count);
    EXPECT_EQ(Names(scratch.Strings()), Names(list.Strings()));
    // Unlike the single values, a list does not keep its entries when the archive has none.
    scratch.Restore(BMessage());
    EXPECT_TRUE(scratch.Strings().IsEmpty());
}

} // namespace

TEST(StringLists, HoldTheirBuiltInEntriesThroughAnArchive) {
    ExpectBuiltIn<SharedCategoryData>("category", 10, "Business", "Vacation");
    ExpectBuiltIn<SharedCityData>("city", 2, "Menlo Park", "Toronto");
    ExpectBuiltIn<SharedLocationsData>("locations", 2, "Conference Room", "Office");
    ExpectBuiltIn<SharedNotesData>("notes", 6, "Call", "E-mail");
    ExpectBuiltIn<SharedPrefixData>("prefix", 27, "Dhr.", "Sra.");
    ExpectBuiltIn<SharedSuffixData>("suffix", 23, "Jr.", "J.D.");
    ExpectBuiltIn<SharedStateData>("name", 73, "Alabama", "Yukon Territory");
    ExpectBuiltIn<SharedCountryData>("name", 241, "Afghanistan", "Zimbabwe");
    EXPECT_STREQ(ArchiveOf(SharedCompanyData('test')).FindString("company", 1), "Quillforge");
}

TEST(StringLists, UniqueAddSeesWhatOthersDidToTheList) {
    SharedCityData cities;
    // This refers to the list inside the settings, so changes made through it bypass Add.
    LibStringList& kept = cities.Strings();
    // Texts are compared with case, so "oslo" is added and the second "Oslo" is not. Passing false
    // skips the check and yields the duplicate.
    for (const char* city : {"Oslo", "oslo", "Oslo"})
        cities.Add(city, true);
    cities.Add("Oslo", false);
    EXPECT_EQ(Names(kept), "Oslo|oslo|Oslo|");

    kept.Add("Rome");
    cities.Add("Rome", true);
    // Once removed, "oslo" counts as new again and goes to the end. Overwriting the first entry in
    // place must be noticed too, or Bern would be added twice.
    kept.Remove("oslo");
    cities.Add("oslo", true);
    *cities.Strings().First() = "Bern";
    cities.Add("Bern", true);
    EXPECT_EQ(Names(kept), "Bern|Oslo|Rome|oslo|");
}

TEST(StringLists, CodesAreFoundExactlyAndNamesInAnyCase) {
    SharedStateData states;
    states.Restore(ArchiveOf(SharedStateData('test')));
    LibString text = "AE";
    // The same string is both the code looked up and the place for the result. A failed lookup
    // leaves it alone, as the checks after it show.
    EXPECT_TRUE(states.FindName(text, text));
    EXPECT_FALSE(states.FindName("ae", text));
    EXPECT_STREQ(text, "Armed Forces Canada");

    SharedCountryData countries('test');
    // The base class adds a text without a code. Such an entry has no code to find and is left out
    // of the archive: the 241 countries fill indexes 0 to 240, and 241 is missing.
    countries.SharedStringData::Add("Atlantis");
    EXPECT_TRUE(countries.FindCode("united states", text));
    EXPECT_FALSE(countries.FindCode("United", text));
    EXPECT_FALSE(countries.FindCode("Atlantis", text));
    EXPECT_STREQ(text, "US");
    EXPECT_FALSE(ArchiveOf(countries).HasString("name", 241));
}

// The list holds coded and plain texts side by side; under the sanitizers a coded one deleted as a
// plain text, or a long code left behind, fails the test.
TEST(StringLists, CodedEntriesLeaveTheListWhole) {
    SharedCountryData countries;
    countries.Restore(ArchiveOf(SharedCountryData('test')));
    countries.SharedStringData::Add("Atlantis");
    BMessage archive;
    archive.AddString("name", "Long Island");
    archive.AddString("code", "a code of more than fifteen bytes");
    SharedStateData states;
    states.Restore(archive);
    states.SharedStringData::Add("Atlantis");

    LibString code;
    countries.Strings().Remove("Canada");
    EXPECT_FALSE(countries.FindCode("Canada", code));
    EXPECT_TRUE(countries.Strings().Remove(0));
    EXPECT_FALSE(countries.FindCode("Afghanistan", code));
    EXPECT_TRUE(countries.FindCode("Albania", code));
    EXPECT_STREQ(code, "AL");
    // 241 countries and Atlantis make 242, less the two removed. Of the 240 left 239 have codes,
    // so the archive ends at index 238.
    EXPECT_EQ(countries.Strings().Size(), 240);
    EXPECT_FALSE(ArchiveOf(countries).HasString("name", 239));

    ASSERT_NE(states.CodeOf(*states.Strings().First()), nullptr);
    EXPECT_STREQ(*states.CodeOf(*states.Strings().First()), "a code of more than fifteen bytes");
    EXPECT_EQ(states.CodeOf(*states.Strings().Get(1)), nullptr);
    // The same text added again after clearing must not inherit the earlier code, which would also
    // put it back into the archive.
    states.Strings().Clear();
    states.SharedStringData::Add("Long Island");
    EXPECT_FALSE(states.FindCode("Long Island", code));
    EXPECT_FALSE(ArchiveOf(states).HasString("name"));
    states.Restore(archive);
    EXPECT_TRUE(states.FindName("a code of more than fifteen bytes", code));
    EXPECT_STREQ(code, "Long Island");
}

TEST(StringLists, RefillAMenu) {
    LibMenuButton menu({0, 0}, "prefix", "Prefix", 50, 100);
    // Building a second time replaces the items: 27 remain, not 6 + 27.
    SharedNotesData('test').Build(&menu, 0);
    SharedPrefixData('test').Build(&menu, 'pick');
    EXPECT_EQ(menu.CountItems(), 27);
    // The prefixes hold this text twice, and the menu keeps both: IndexOf finds the one at 10, the
    // other is at 21.
    EXPECT_EQ(menu.IndexOf("Mlle."), 10);
    // RemoveItem gives the item to the caller, who must delete it.
    const std::unique_ptr<BMenuItem> item(menu.RemoveItem(21));
    EXPECT_STREQ(item->Label(), "Mlle.");
    EXPECT_EQ(item->Command(), 'pick');
}
