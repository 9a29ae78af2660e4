/*
 * Checks telephone numbers from typed text to dialled digits and masked layout, and the lists of
 * phone kinds and regions. The lists are filled, archived and restored, and then asked for their
 * order, defaults and current entry.
 */
#include "model/records/pimPhoneLocaleList.h"
#include "model/records/pimPhoneNumberList.h"
#include "model/records/pimPhoneRegionList.h"

#include <gtest/gtest.h>

TEST(TelephoneNumber, DialsLettersAsTheirKeys) {
    // The old text shows that StripNumber replaces its target. Letters become the digits of their
    // keys, so PQRS gives 7777 and WXYZ 9999, while signs, spaces and the é vanish.
    LibString digits = "left over";
    TelephoneNumber("+1 (abc) DEF-ghi.JKL mno PQRS tuv WXYZ é").StripNumber(digits);
    EXPECT_STREQ(digits, "122233344455566677778889999");
}

TEST(TelephoneNumber, IsLaidOutByTheMasks) {
    const struct {
        const char *typed, *areaCode, *areaCodeMask, *shown;
    } cases[] = {
        {"555 1234", "416", "(###) ", "(416) 555-1234"},
        {"555 1234", "", "(###) ", "555-1234"},
        {"555 1234", "", "", "555-1234"},
        {"+(212) 555.1234", "416", "(###) ", "(212) 555-1234"},
        {"1 416 555 1234", "416", "(###) ", "1 416 555 1234"},
        {"555CALL", "416", "(###) ", "(416) 555-CALL"},
        {"5551234", "81", "(###) ", "(815) 551-234"},
        {"5551234", "01632", "(###) ", "(01632) 555-1234"},
        {"5551234", "416", "", "416555-1234"},
        {"555–1234", "416", "(###) ", "555–1234"},
    };
    // The area code is added when the typed number has none of its own. As 81 fills two of three
    // places, the mask draws the third from the number: 815, then 551-234. The longer 01632 widens
    // its place instead. Eleven digits are more than the masks hold, and the long dash is not
    // ASCII; both texts stay as typed.
    for (const auto& [typed, areaCode, areaCodeMask, shown] : cases) {
        LibString result;
        TelephoneNumber(typed).Reformat(areaCode, "###-####", areaCodeMask, result);
        EXPECT_STREQ(result, shown);
    }
}

TEST(PhoneNumber, SplitsOffTheExtension) {
    const struct {
        const char *typed, *number, *extension, *shown;
    } cases[] = {
        {"555-1234 X 12", "555-1234", "12", "555-1234 x 12"},
        {"555-1234", "555-1234", "", "555-1234"},
        {"555-TAXI x12", "555-TAXI", "12", "555-TAXI x 12"},
        {"x12", "x12", "", "x12"},
        {"555-TAXI", "555-TA", "I", "555-TA x I"},
    };
    // One object serves the cases, so the extension 12 of the first must be gone in the second.
    // The split comes at the last x, large or small, unless nothing would stand before it: x12
    // stays whole.
    pimPhoneNumber phone;
    for (const auto& [typed, number, extension, shown] : cases) {
        phone.SetNumber(typed, 'x');
        EXPECT_STREQ(phone.Number(), number);
        EXPECT_STREQ(phone.Extension(), extension);
        EXPECT_STREQ(phone.GetNumber('x'), shown);
    }
}

TEST(PhoneKinds, JoinTheFirstOfTheirType) {
    pimPhoneLocaleList created;
    created.Create("Home", pimPhoneLocale::kVoice);
    created.Create("Home FAX", pimPhoneLocale::kFax)->SetDefault(true);
    created.Create("Office", pimPhoneLocale::kVoice)->SetNumberMask("## ##");
    created.Create("Portable", pimPhoneLocale::kVoice);
    BMessage archive;
    created.Archive(archive);
    pimPhoneLocaleList kinds;
    kinds.Restore(archive);

    // A kind goes right behind the first of its type. Office follows Home, then Portable follows
    // Home too and pushes Office back, and the fax ends up last: 1, 4, 3, 2.
    LibString uids;
    for (const pimPhoneLocale* kind : kinds)
        uids += kind->Uid();
    EXPECT_STREQ(uids, "1432");
    EXPECT_FALSE(kinds.FindDefault(pimPhoneLocale::kVoice));
    EXPECT_EQ(kinds.FindDefault(pimPhoneLocale::kFax), kinds.Find("Home FAX"));
    // The type has to match along with the name: Office is a voice kind, so asking for a fax finds
    // nothing.
    EXPECT_FALSE(kinds.FindByType("Office", pimPhoneLocale::kFax, true));
    EXPECT_STREQ(kinds.FindByType("OFFICE", pimPhoneLocale::kVoice, true)->NumberMask(), "## ##");
}

TEST(PhoneRegions, KeepOneCurrent) {
    pimPhoneRegionList regions;
    regions.Add("Home");
    regions.Add("Office")->SetOutsideLine("9");
    BMessage archive;
    regions.Archive(archive);
    // Without this field the restored regions fall back to 1 for long distance, as checked below.
    archive.RemoveName("long_distance_dial_out");
    regions.SetCurrentName("Office");
    regions.Restore(archive);
    EXPECT_STREQ(regions.CurrentName(), "Home");

    regions.Remove(regions.GetCurrent()->Name());
    EXPECT_STREQ(regions.GetCurrent()->OutsideLine(), "9");
    EXPECT_STREQ(regions.GetCurrent()->LongDistance(), "1");
    // Removing the last region leaves none current, but its name stays behind.
    regions.Remove("Office");
    EXPECT_FALSE(regions.GetCurrent());
    EXPECT_STREQ(regions.CurrentName(), "Office");
}
