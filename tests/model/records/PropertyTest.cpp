/*
 * Checks that a property's type decides how its text and settings read, and that a property list
 * can be copied whole or by category.
 */
#include "model/records/pimPropertyList.h"

#include <gtest/gtest.h>

TEST(Property, StartsAfreshWithEachType) {
    const struct {
        int16 type;
        const char* value;
        int32 settings;
    } cases[] = {
        {pimProperty::kText, "kept", 1},   {pimProperty::kNumeric, "0.0", 5},
        {pimProperty::kDate, "kept", 0},   {pimProperty::kTime, "12:00", 0},
        {pimProperty::kBoolean, "Yes", 1}, {pimProperty::kChoice, "Choice 1", 1},
    };
    pimProperty property;
    for (const auto& [type, value, settings] : cases) {
        // One property runs through the cases, so a count would be too high if SetType kept
        // settings of the type before: the numeric type has 5, the date type after it 0.
        property.SetValue("kept");
        property.SetType(type);
        EXPECT_STREQ(property.DisplayText(), value);
        EXPECT_EQ(property.Settings().CountNames(), settings) << type;
    }
}

TEST(Property, ShowsANumberWithItsPlacesPrefixAndSuffix) {
    pimProperty property;
    property.SetValue(3.14159, nullptr);
    EXPECT_STREQ(property.Value(), "");

    property.SetType(pimProperty::kNumeric);
    property.Settings().ReplaceInt16("places", 2);
    property.Settings().ReplaceString("prefix", "USD ");
    property.Settings().ReplaceString("suffix", " net");
    property.SetValue(3.14159, nullptr);
    EXPECT_STREQ(property.Value(), "3.14");
    // Prefix and suffix join the displayed text but not the value, and the copy shows them because
    // it carries the settings too.
    EXPECT_STREQ(pimProperty(property).DisplayText(), "USD 3.14 net");
}

TEST(PropertyList, CopiesOneCategoryWithoutTheCounters) {
    pimPropertyList all;
    uint32 uid = 0;
    for (const int16 category : {1, 2, 1}) {
        auto* property = new pimProperty(1, ++uid);
        property->SetCategory(category);
        all.Insert(property);
    }
    all.SetNextUid(4);

    pimPropertyList chosen = all;
    EXPECT_EQ(chosen.NextUid(), 4u);
    // Copying category 1 leaves the items with uids 1 and 3, and drops the counter of 4 that the
    // whole copy had kept.
    chosen.Copy(all, 1);
    ASSERT_EQ(chosen.Size(), 2);
    EXPECT_EQ(chosen[1]->Uid(), 3u);
    EXPECT_EQ(chosen.NextUid(), 0u);
}
