/*
 * Checks the settings that contacts use: phone kinds, dialling, layouts, property definitions and
 * text formats. Objects made with a code start with default values, while those made without one
 * serve as copies to restore or build into. Several tests change an object, send it through an
 * archive and look at what came back, or call SetDefault and look at what was dropped. The format
 * tests fill templates from a contact.
 */
#include "Archives.h"
#include "model/records/pimContact.h"
#include "model/settings/formats/SharedContactFormatData.h"
#include "model/settings/formats/SharedLayoutData.h"
#include "model/settings/formats/SharedPhoneFormatData.h"
#include "model/settings/kinds/SharedPhoneLocaleData.h"
#include "model/settings/kinds/SharedPropertyData.h"

#include <gtest/gtest.h>

TEST(PhoneKinds, DefaultsReplaceWhatWasThereAndSurviveAnArchive) {
    SharedPhoneLocaleData phones('test');
    EXPECT_STREQ(phones.Kinds().FindByUid(14)->Name(), "Telex");
    phones.SetNumberMask("## ##");
    // Puts the mask back to ###-#### and must not add the kinds a second time. The extension mark
    // is set afterwards, so that SetDefault cannot replace it before it is archived.
    phones.SetDefault();
    phones.SetExtensionMark('#');

    SharedPhoneLocaleData scratch;
    scratch.Restore(ArchiveOf(phones));
    // The order is not that of the uids: Telex has uid 14 but stands eleventh of the fourteen.
    EXPECT_EQ(Names(scratch.Kinds()),
              "Home|Ans. Service|Automobile|Portable|Office|Home Office|Pager|Home FAX|Office "
              "FAX|BBS|Telex|Video|ISDN|Modem|");
    EXPECT_STREQ(scratch.NumberMask(), "###-####");
    EXPECT_EQ(scratch.ExtensionMark(), '#');
}

TEST(Dialling, FollowsTheCurrentRegion) {
    const struct {
        const char* areaCode;
        bool dialAreaCode;
        const char* number;
        const char* dialed;
    } cases[] = {
        {"416", false, "(416) 555-1234", "95551234"},
        {"416", false, "(212) 555-1234", "912125551234"},
        {"416", true, "(416) 555-1234", "94165551234"},
        {"416", false, "555-TAXI", "915558294"},
        {"", false, "(212) 555-1234", "92125551234"},
    };
    SharedPhoneFormatData format('test');
    pimPhoneRegion& region = *format.Regions().GetCurrent();
    region.SetOutsideLine("9");
    for (const auto& [areaCode, dialAreaCode, number, expected] : cases) {
        region.SetAreaCode(areaCode);
        region.SetDialAreaCode(dialAreaCode);
        LibString dialed = "old";
        format.DialedNumber(number, dialed);
        EXPECT_STREQ(dialed, expected);
    }

    // A name that no region has leaves none current, and DialedNumber then does not touch its
    // result. SetDefault makes Home current again.
    format.Regions().SetCurrentName("Cottage");
    LibString dialed = "old";
    format.DialedNumber("555-1234", dialed);
    EXPECT_STREQ(dialed, "old");
    format.SetDefault();
    EXPECT_EQ(format.Regions().GetCurrent(), format.Regions().Find("Home"));
}

TEST(Layouts, TheCurrentOneSurvivesRenumbering) {
    SharedLayoutData layouts('test');
    layouts.SetCurrentUid(layouts.Layouts().Add("Phones")->Uid());
    layouts.Layouts().Add("Mail");
    // Leaves a gap in front of Phones. Were the layouts numbered afresh from 1, a current uid kept
    // as a bare number would no longer lead to Phones, so the check compares the layouts found and
    // not their uids.
    layouts.Layouts().RemoveByUid(1);
    layouts.Restore(ArchiveOf(layouts));
    EXPECT_EQ(layouts.Layouts().Find(layouts.CurrentUid()), layouts.Layouts().Find("Phones"));
    layouts.Restore(BMessage());
    EXPECT_EQ(layouts.CurrentUid(), 1);
}

TEST(PropertyDefinitions, OnlyTheUsersAreStoredAndDefaultsStartAfresh) {
    SharedPropertyData properties('test');
    properties.UserDefined().Insert(new pimProperty(7, 8));
    // The object restores its own archive: the user's property must not be doubled, and the three
    // built-in ones must still be there.
    properties.Restore(ArchiveOf(properties));
    EXPECT_EQ(properties.UserDefined().Size(), 1);
    EXPECT_EQ(properties.BuiltIn().Size(), 3);

    properties.SetDefault();
    EXPECT_TRUE(properties.UserDefined().IsEmpty());
    ASSERT_EQ(properties.BuiltIn().Size(), 3);
    const pimProperty& zone = *properties.BuiltIn().Tail()->Item();
    EXPECT_EQ(zone.Settings().FindInt16("places"), 1);
    EXPECT_EQ(zone.Settings().FindFloat("min"), -24);
    // The number of hours is not fixed, so a pattern checks its shape: one place behind the point,
    // as the settings say, and the suffix.
    EXPECT_TRUE(zone.DisplayText().IsWildCard("*?.? Hours")) << zone.DisplayText().String();
}

TEST(ContactFormats, FillTagsAndCutBehindTheLastOne) {
    pimContact contact;
    contact.Name().SetFirst("Zoe");
    contact.Name().SetLast("Featherstonehaugh");
    contact.Emails().Add(1, "", false);
    contact.Emails().Add(2, "zoe@example.org", false);
    contact.Addresses().Add(1)->SetCity("Boston");
    contact.Addresses().Add(2)->SetCity("Salem");

    const struct {
        const char* text;
        const char* whole;
        const char* cut;
    } cases[] = {
        {"«first» «last», ", "Zoe Featherstonehaugh, ", "Zoe Featherstonehaugh"},
        {"«last», «first»;", "Featherstonehaugh, Zoe;", "Featherstonehaugh, Zoe"},
        {"«country» \t«city» «first»; next", "Salem Zoe; next", "Salem Zoe"},
        {"«prefix» «email»\n", "zoe@example.org\n", "zoe@example.org"},
        {"«postal» «middle» .", ".", "."},
        {"«LAST» .", "«LAST» .", "«LAST» ."},
        {"«first»«first»«first»«first»«first»«first»", "ZoeZoeZoeZoeZoe«first»", "ZoeZoeZoeZoeZoe"},
    };
    SharedContactFormatData formats;
    ContactFormat& format = *formats.Formats().Add("Test", "", true);
    // An empty field takes the white space behind its tag along, so nothing of «country» is left
    // before Salem. The cut drops what follows the last filled tag; where none was filled, it
    // drops nothing. Tags match by exact case, and a sixth «first» stays as text.
    for (const auto& [text, whole, cut] : cases) {
        format.SetTemplate(text);
        EXPECT_STREQ(formats.Format(0, &contact, 2, false), whole);
        EXPECT_STREQ(formats.Format(0, &contact, 2, true), cut);
    }

    contact.Emails().Add(2, "z@example.com", true);
    // A default goes before the location that is asked for: 2 is passed, but the city comes from
    // address 1.
    contact.Addresses().SetDefault(1);
    format.SetTemplate("«email» «city».");
    // With strip off, the full stop behind the last tag survives even though the call asks for the
    // cut.
    format.SetStrip(false);
    EXPECT_STREQ(formats.Format(0, &contact, 2, true), "z@example.com Boston.");
    EXPECT_STREQ(formats.Format(1, &contact, 2, true), "");

    LibString text = "«city», «city»!";
    // The result is the position just behind the last replacement: 4 for Rome, 2 for the comma and
    // space, 4 for Rome, so 10.
    EXPECT_EQ(SharedContactFormatData::ReplaceTag(text, "«city»", "Rome"), 10);
    EXPECT_STREQ(text, "Rome, Rome!");
}

TEST(ContactFormats, StayWhenAnArchiveHasNone) {
    SharedContactFormatData formats('test');
    formats.SetDefault();
    SharedContactFormatData scratch;
    scratch.Restore(ArchiveOf(formats));
    // An archive without formats leaves the four restored just before in place.
    scratch.Restore(BMessage());
    ASSERT_EQ(scratch.Formats().Size(), 4);
    EXPECT_STREQ(scratch.Formats()[3]->Template(), "«first» «last»\n");
    EXPECT_TRUE(scratch.Formats()[3]->Strip());
}
