#include "EntryForm.h"
#include "toolkit/entry/LibEditInt.h"
#include "toolkit/entry/LibEditReal.h"

TEST(LibEditInt, TakesDigitsAndChecksItsLimits) {
    EntryForm form(new LibEditInt(kEntryPlace, "entry", 3));
    EXPECT_EQ(form.Text(), "");
    driver::Type("-1a.509\t");
    EXPECT_EQ(form.Selection(), "[150]");
    EXPECT_EQ(form.Focus(), "entry");

    form.Change([&] { form.entry->SetMinMax(-10, 10); });
    driver::Type("-07\t");
    EXPECT_EQ(form.Text(), "-7");
    EXPECT_EQ(form.Commands(), "e");
}

TEST(LibEditInt, ReadsAnyText) {
    const std::pair<const char*, int> cases[] = {
        {"12.9", 12}, {"-3.7", -3}, {"", 0}, {"nan", 0}, {" +4x", 4}, {"99999999999", INT32_MAX},
    };
    LibEditInt entry(B_ORIGIN, "entry", 3);
    for (const auto& [text, value] : cases) {
        entry.SetText(text);
        EXPECT_EQ(entry.Value(), value) << text;
    }
}

TEST(LibEditReal, TakesOneSignAndOneSeparator) {
    EntryForm form(new LibEditReal(kEntryPlace, "entry", 12, 2));
    form.Change([&] {
        form.entry->SetMinMax(-1e7, 1e7);
        form.entry->SetValue(1.5);
        form.entry->SetDecimalSeparator(',');
    });
    EXPECT_EQ(form.Text(), "1,50");

    const std::pair<const char*, const char*> cases[] = {
        {",5\t", "0,50"},
        {"--2-.,3,\t", "-2,30"},
        {"1234567,89\t", "1234567,89"},
    };
    for (const auto& [keys, expected] : cases) {
        form.Retype(keys);
        EXPECT_EQ(form.Text(), expected);
    }
}

TEST(LibEditReal, WhenEmptiedShowsTheValueLastRead) {
    LibEditReal entry(B_ORIGIN, "entry", 6, 1);
    entry.SetText("2.5");
    EXPECT_EQ(entry.Value(), 2.5);
    entry.SetValue(7);
    entry.SetText("");
    EXPECT_TRUE(entry.Validate());
    EXPECT_STREQ(entry.Text(), "2.5");
}
