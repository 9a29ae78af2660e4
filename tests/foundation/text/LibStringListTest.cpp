/*
 * Checks a string list by editing small literal lists and comparing whole lists, first for lookup,
 * removal and sorting, then for a trip through a message.
 */
#include "foundation/text/LibStringList.h"

#include "platform/app/BMessage.h"

#include <gtest/gtest.h>

namespace {

LibStringList MakeList(std::initializer_list<const char*> texts) {
    LibStringList list;
    for (const char* text : texts)
        list.Add(text);
    return list;
}

} // namespace

TEST(LibStringList, FindsRemovesAndSortsWithCase) {
    LibStringList list = MakeList({"abc", "AB", "a", "abc", "B", "a"});
    EXPECT_EQ(list.Find("ab", true), list.Get(1));
    // With a limit of 2 only the first two characters count, so "abc" at index 0 matches; without
    // a limit the whole text has to match.
    EXPECT_EQ(list.Find("ab", false, 2), list.Get(0));
    EXPECT_FALSE(list.InList("ABC"));

    list.RemoveDuplicates();
    list.Remove("AB");
    // Case differs from "B", so this removes nothing.
    list.Remove("b");
    list.SortAscend();
    EXPECT_TRUE(list == MakeList({"B", "a", "abc"}));
}

TEST(LibStringList, TravelsInAMessageField) {
    BMessage message;
    MakeList({"one", ""}).GetFrom(message, "names");

    LibStringList list = MakeList({"default"});
    // An absent field leaves "default" in place.
    list.SetTo(message, "missing");
    list.Append(message, "names");
    EXPECT_TRUE(list == MakeList({"default", "one", ""}));
    list.SetTo(message, "names");
    EXPECT_TRUE(list == MakeList({"one", ""}));
}
