/*
 * Drives the preferences window as a user would, with clicks, key presses and menu picks, and
 * compares what its controls show with what the running store and the stored settings hold after a
 * save. The shared fixture starts an application, a store and a shown window; its helpers read
 * views through driver::Inspect and move the focus through driver::Change. A test opens a panel
 * first and then names the controls in it, while the derived fixtures open theirs in the
 * constructor. An alert raised by a save or a removal is answered before the test goes on with the
 * panel.
 */
#include "codes/Codes.h"
#include "model/settings/formats/SharedDateData.h"
#include "model/settings/formats/SharedNumericData.h"
#include "model/settings/formats/SharedPhoneFormatData.h"
#include "model/settings/kinds/SharedEmailAccountData.h"
#include "model/settings/kinds/SharedPhoneLocaleData.h"
#include "model/settings/services/SharedEmailerData.h"
#include "model/settings/services/SharedModemData.h"
#include "platform/device/OutsidePrograms.h"
#include "platform/interface/controls/BControl.h"
#include "platform/interface/controls/BStringView.h"
#include "platform/interface/text/BTextView.h"
#include "support/FakeTools.h"
#include "support/TestPaths.h"
#include "support/driver/DriverMenus.h"
#include "support/driver/RunningApplication.h"
#include "support/preferences/PanelTable.h"
#include "support/store/RunningStore.h"
#include "toolkit/widgets/menus/LibMenuButton.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <map>

using driver::AnswerAlert;

namespace {

using Texts = std::vector<std::string>;

class FormatPanels : public testing::Test {
protected:
    // The result variable has the reader's own return type and starts value-initialized, so a
    // reader must return a default-constructible value and not a reference. It is filled inside
    // Inspect and handed back afterwards.
    template <typename View, typename Reader>
    auto Read(const std::string& path, Reader reader) const {
        const View* view = preferences.Get<View>(path);
        decltype(reader(*view)) value{};
        driver::Inspect(preferences.Window(), [&] { value = reader(*view); });
        return value;
    }

    template <typename View>
    std::string TextOf(const std::string& path) const {
        // The text is copied into a std::string while Inspect still runs, so the caller holds no
        // pointer into the view's buffer.
        return Read<View>(path, [](const View& view) { return std::string(view.Text()); });
    }
    std::string Sample() const { return TextOf<BStringView>("sample"); }
    std::string Marked(const char* menu) const { return TextOf<LibMenuButton>(menu); }
    std::string Entered(const char* entry) const { return TextOf<BTextView>(entry); }

    void Pick(const char* menu, const char* label) const {
        driver::PickFromField(preferences.Window(), menu, label);
    }

    /// The entry keeps the focus.
    void TypeInto(const char* entry, const std::string& text) const {
        // The order matters: keys go to the focused view, Command-A selects the old text, and
        // Backspace clears it before typing starts. Because of the separate Backspace an empty
        // text works too and leaves the entry blank.
        BView* view = preferences.Get(entry);
        driver::Change(preferences.Window(), [&] { view->MakeFocus(true); });
        driver::PressKey('a', B_COMMAND_KEY);
        driver::PressKey(B_BACKSPACE);
        driver::Type(text);
    }

    // Members are built in this order and destroyed in reverse, so the window goes away before the
    // store and the application it runs on.
    driver::RunningApplication application;
    RunningStore store;
    ShownPreferences preferences;
};

TEST_F(FormatPanels, DateSampleFollowsTheControls) {
    preferences.ShowPanel("Date");
    EXPECT_EQ(Sample(), "1 Jan 2000");
    preferences.Click("zero_padding");
    EXPECT_EQ(Sample(), "01 Jan 2000");

    Pick("weekday_format", "Thursday");
    Pick("month_format", "January");
    // Both formats were picked by their English labels; after the language change the same choices
    // read jeudi and janvier.
    Pick("language", "French");
    EXPECT_STRCASEEQ(Marked("weekday_format").c_str(), "jeudi");
    EXPECT_STRCASEEQ(Marked("month_format").c_str(), "janvier");
    // The entry corrects what is typed: w, d and m become capitals while x and 5 are dropped,
    // giving "W, D M". The sample then shows 1 January 2000, a Saturday, in French and still with
    // the zero padding clicked earlier.
    TypeInto("format", "w, xd5 m");
    EXPECT_EQ(Entered("format"), "W, D M");
    EXPECT_STRCASEEQ(Sample().c_str(), "samedi, 01 janvier");

    preferences.Save();
    EXPECT_EQ(store.Locked([&] { return store->date.Format().Format(LibDate(1, 1, 2000)); }),
              Sample().c_str());
    preferences.Click("factory_button");
    EXPECT_EQ(Sample(), "1 Jan 2000");
}

TEST_F(FormatPanels, TypingAloneCanBeSavedAndIsNotAskedAboutAgain) {
    preferences.ShowPanel("Time");
    // The focus stays in the entry, so Save has to take text that no focus change has completed;
    // it is stored in capitals. The Tab below then leaves the entry, which must not mark the saved
    // panel as changed again.
    TypeInto("pm_value", "p");
    preferences.Save();
    EXPECT_STREQ(store.Stored(NOTIFY_TIME).FindString("12_hour_after_noon_suffix"), "P");
    driver::Type("\t");
    EXPECT_FALSE(preferences.IsDirty("time"));
}

TEST_F(FormatPanels, TimeSuffixBelongsToThe12HourClock) {
    preferences.ShowPanel("Time");
    EXPECT_EQ(Sample(), "9:05 PM");
    preferences.Click("clock_24_hour");
    EXPECT_EQ(Sample(), "21:05");
    EXPECT_FALSE(Read<BControl>("show_am_pm", [](auto& box) { return box.IsEnabled(); }));
    EXPECT_FALSE(Read<BTextView>("am_value", [](auto& entry) { return entry.IsEditable(); }));

    Pick("seperator", ". (Period)");
    preferences.Click("show_seconds");
    // Restore must go back to what was just saved, not to the factory settings shown in between:
    // 24 hours, periods and seconds give 21.05.32.
    preferences.Save();
    preferences.Click("factory_button");
    preferences.Click("restore_button");
    EXPECT_EQ(Sample(), "21.05.32");
    // The am/pm box was disabled by the 24-hour clock but kept its value, so the suffix returns
    // with the 12-hour clock and the next click takes it away.
    preferences.Click("clock_12_hour");
    EXPECT_EQ(Sample(), "9.05.32 PM");
    preferences.Click("show_am_pm");
    EXPECT_EQ(Sample(), "9.05.32");
}

TEST_F(FormatPanels, NumericSeparatorsMustDiffer) {
    // The sample keeps showing two decimal places whatever is set here. That the three places
    // survive the panel's save shows in the last check, where 1234.5 becomes "1 234,500".
    store.Locked([&] { store->numeric.Format().SetDecimalPlaces(3); });
    preferences.ShowPanel("Numeric");
    EXPECT_EQ(Sample(), "3652708.50");
    preferences.Click("factory_button");
    EXPECT_EQ(Sample(), "3,652,708.50");

    // The decimal separator is already a period, so this save is refused. The factory settings had
    // turned grouping on in the panel, and the stored show_1000 is still false because nothing was
    // written.
    Pick("thousands_sep", ". (Period)");
    preferences.Save();
    EXPECT_EQ(AnswerAlert("OK"), "Please do not use the same character for both seperators.");
    EXPECT_FALSE(store.Stored(NOTIFY_NUMERIC).FindBool("show_1000"));

    Pick("thousands_sep", "  (Space)");
    Pick("decimal_sep", ", (Comma)");
    preferences.Save();
    EXPECT_EQ(store.Locked([&] { return store->numeric.Format().Format(1234.5); }), "1 234,500");
}

TEST_F(FormatPanels, ModemStoresValuesNotPositions) {
    // The port files have to exist when the panel is shown, since the menu takes its entries from
    // them. They can go afterwards: "A" is still picked from the menu already filled.
    const Texts ports = {HomePath(".ports/A"), HomePath(".ports/B")};
    for (const std::string& port : ports)
        WriteFile(port, "");
    preferences.ShowPanel("Modem");
    preferences.Click("factory_button");
    for (const std::string& port : ports)
        unlink(port.c_str());
    EXPECT_EQ(Marked("serial_port"), "B");

    Pick("serial_port", "A");
    Pick("data_rate", "31250 BPS");
    Pick("data_bits", "7 bits");
    Pick("stop_bits", "2 bits");
    Pick("parity", "Event");
    preferences.Click("pulse_dial");
    preferences.Save();
    const BMessage stored = store.Stored(NOTIFY_MODEM);
    EXPECT_STREQ(stored.FindString("device"), "A");
    EXPECT_FALSE(stored.FindBool("tone"));
    // A stored number need not be the entry's place in its menu: 31250 BPS is kept as 19 and 7
    // bits as 0. The first element spells out std::pair because bare braces would give the loop no
    // type to deduce.
    for (const auto& [key, value] :
         {std::pair{"rate", 19}, {"bits", 0}, {"stop", 1}, {"parity", 2}})
        EXPECT_EQ(stored.FindInt32(key), value) << key;

    // The store is changed behind the panel's back, so restore has to read the current store: rate
    // 15 is shown as 38400 BPS, not the 31250 saved before.
    store.Locked([&] { store->modem.SetRate(15); });
    preferences.Click("restore_button");
    EXPECT_EQ(Marked("data_rate"), "38400 BPS");
}

TEST_F(FormatPanels, AnUnlistedMailerStaysUntilAnotherIsMarked) {
    store.Locked([&] { store->emailer.SetSignature("application/x-other"); });
    preferences.ShowPanel("E-mailer");
    EXPECT_EQ(Marked("client_emailer"), "");
    LibPreferenceWindow* window = preferences.Window();
    // No edit was made, so the panel's own Save is called directly. With no entry marked it must
    // leave the unlisted signature as it was.
    driver::Change(window, [&] { window->FindPanel("emailer")->Save(); });
    EXPECT_STREQ(store.Stored(NOTIFY_EMAILER).FindString("mime"), "application/x-other");

    preferences.Click("factory_button");
    preferences.Save();
    EXPECT_STREQ(store.Stored(NOTIFY_EMAILER).FindString("mime"), kMailerSignature);
}

TEST(EmailerPanel, OffersTheSystemsMailerOnlyWhenItIsInstalled) {
    const driver::RunningApplication application;
    const RunningStore store;
    FakeTools tools;
    // The value is copied before setenv, which may invalidate the pointer from getenv. Cutting
    // PATH to its first directory hides an xdg-email installed elsewhere; without a colon, find
    // gives npos and the whole path stays.
    const std::string path = std::getenv("PATH");
    setenv("PATH", path.substr(0, path.find(':')).c_str(), 1);
    for (const bool installed : {false, true}) {
        if (installed)
            tools.Add("xdg-email");
        // A new window is made on each pass, after the tool was added, so its menu reflects the
        // tools present at that moment. Three entries are listed either way; being installed
        // changes just whether the first is enabled.
        const ShownPreferences preferences;
        preferences.ShowPanel("E-mailer");
        const auto* menu = preferences.Get<LibMenuButton>("client_emailer");
        driver::Inspect(preferences.Window(), [&] {
            EXPECT_EQ(menu->CountItems(), 3);
            EXPECT_EQ(menu->IsItemEnabled(0), installed);
            EXPECT_FALSE(menu->IsItemEnabled(1));
        });
    }
}

class RegionPanel : public FormatPanels {
protected:
    RegionPanel() { preferences.ShowPanel("Telephone"); }

    // Completes a "New…" or "Rename…" picked from the region menu. A refused name raises an alert
    // that the caller has to answer.
    void Name(const std::string& name) const {
        TypeInto("template_entry", name);
        preferences.Click("check");
    }
    std::string Region() const { return TextOf<LibMenuField>("_region"); }
};

TEST_F(RegionPanel, EachRegionKeepsItsOwnRules) {
    TypeInto("area_code", "555");
    Pick("_region", "Office");
    EXPECT_EQ(Entered("area_code"), "");
    TypeInto("local_dial_out", "9");

    // The area code is typed while the rename is still open and must end up with the renamed
    // region. The spaces around the name are trimmed.
    Pick("_region", "Rename…");
    TypeInto("area_code", "212");
    Name(" Work ");
    EXPECT_EQ(Region(), "Work");
    Pick("_region", "Home");
    EXPECT_EQ(Entered("area_code"), "555");
    // Work has to be the chosen region when saving, as its rules are the ones used for dialing:
    // its own area code 212 is left out and the 9 is put in front. Index 0 of the stored codes is
    // still Home's.
    Pick("_region", "Work");
    preferences.Save();

    LibString dialed;
    store.Locked([&] { store->phoneFormat.DialedNumber("(212) 123-4567", dialed); });
    EXPECT_TRUE(dialed.BeginsWith("9") && !dialed.Contain("212")) << dialed.String();
    EXPECT_STREQ(store.Stored(NOTIFY_PHONE_FORMAT).FindString("area_code", 0), "555");
}

TEST_F(RegionPanel, NamesAreUniqueAndOneRegionStays) {
    Pick("_region", "New…");
    Name("  ");
    EXPECT_EQ(AnswerAlert("OK"), "Please enter a name for the region.");
    Name(" Office ");
    EXPECT_EQ(AnswerAlert("OK"),
              "The region 'Office' already exists.  Please enter a unique name.");
    EXPECT_FALSE(preferences.IsDirty("phone_format"));
    // Names are compared after trimming but with regard to case, so "office" is accepted beside
    // "Office". The removals below then show office, Home and finally Office, which cannot be
    // removed.
    Name("office");

    for (const std::string name : {"office", "Home"}) {
        EXPECT_EQ(Region(), name);
        Pick("_region", "Remove");
        EXPECT_EQ(AnswerAlert("Remove"),
                  "Are you certain you want to remove the region '" + name + "'?");
    }
    Pick("_region", "Remove");
    EXPECT_TRUE(AnswerAlert("OK").starts_with("At least one region"));
    EXPECT_EQ(Region(), "Office");

    // Restore is clicked in the middle of a rename. It has to end the rename and bring back the
    // removed Home, or the last pick would find no such entry.
    Pick("_region", "Rename…");
    preferences.Click("restore_button");
    Pick("_region", "Home");
}

class PhoneKindsPanel : public FormatPanels {
protected:
    using Uids = std::map<std::string, uint32>;

    PhoneKindsPanel() { preferences.ShowPanel("Telephones"); }

    // Keyed by name, so kinds that share a name leave one entry, with the Uid of the last.
    Uids LiveUids() const {
        const ContactData lock;
        Uids uids;
        for (const pimPhoneLocale* kind : store->phoneKinds.Kinds())
            uids[kind->Name().String()] = kind->Uid();
        return uids;
    }

    // An unknown name gives the number of rows, one past the last valid index.
    int32 RowOf(const char* name) const {
        const Texts names = table.Texts(1);
        return static_cast<int32>(std::ranges::find(names, name) - names.begin());
    }

    PanelTable table{preferences};
};

TEST_F(PhoneKindsPanel, DefaultAndCollapsedHeadingsOrphanNoNumbers) {
    const Uids before = LiveUids();
    const Texts rows = table.Texts(1);
    // Each kind after the first of its type is put right after that first one.
    ASSERT_EQ(rows, (Texts{"Voice", "Home", "Ans. Service", "Automobile", "Portable", "Office",
                           "Home Office", "Pager", "Pager", "Fax", "Home FAX", "Office FAX", "Data",
                           "BBS", "Telex", "Video", "ISDN", "Modem"}));
    // Kinds under a collapsed heading are not on display but must still be saved, and the factory
    // kinds must keep their Uids, since numbers refer to kinds by Uid.
    preferences.Click("factory_button");
    TableListView* view = table.View();
    driver::Change(preferences.Window(), [&] { view->Collapse(view->ItemAt(0)); });
    preferences.Save();
    EXPECT_EQ(LiveUids(), before);

    preferences.Click("restore_button");
    // Row 0 is a heading, so Delete has to leave the rows as they are.
    table.Select(0);
    driver::Change(preferences.Window(), [&] { view->MakeFocus(true); });
    driver::PressKey(B_DELETE);
    EXPECT_EQ(table.Texts(1), rows);
}

TEST_F(PhoneKindsPanel, ANewKindTakesItsHeadingsTypeAndAFreshUid) {
    const uint32 lastUid = LiveUids().at("Telex");
    table.Remove(RowOf("Telex"));
    AnswerAlert("Remove");
    // The selected heading decides the type of the added kind, here kFax. The two tabs in the
    // added text step over the cell between the name and the mask.
    table.Select(RowOf("Fax"));
    table.Add("Boat\t\t##-##");
    preferences.Save();

    EXPECT_FALSE(LiveUids().contains("Telex"));
    const ContactData lock;
    const pimPhoneLocale* kind = store->phoneKinds.Kinds().FindByType("Boat", pimPhoneLocale::kFax);
    ASSERT_NE(kind, nullptr);
    EXPECT_GT(kind->Uid(), lastUid);
    EXPECT_EQ(kind->NumberMask(), "##-##");
}

TEST_F(PhoneKindsPanel, NeedsANumberFormatAndAnExtensionPrefix) {
    // Both entries are wrong at first, and the number format, which has no # in it, is reported
    // before the prefix. This panel keeps the extension prefix in the entry named
    // long_distance_dial_out, and of "ex" just the 'e' is stored.
    TypeInto("long_distance_dial_out", "");
    TypeInto("number_format", "123");
    preferences.Save();
    EXPECT_TRUE(AnswerAlert("OK").starts_with("The Local Number Format"));
    TypeInto("number_format", "## ##");
    preferences.Save();
    EXPECT_TRUE(AnswerAlert("OK").starts_with("No Extension Prefix"));
    TypeInto("long_distance_dial_out", "ex");
    preferences.Save();

    const BMessage stored = store.Stored(NOTIFY_PHONE_LOCALE);
    EXPECT_STREQ(stored.FindString("fmt"), "## ##");
    EXPECT_EQ(stored.FindInt32("ext"), 'e');
}

TEST_F(FormatPanels, EmailKindsForNewFilesTakeTheNameStillBeingTyped) {
    const auto names = [](const SharedEmailAccountData& settings) {
        const ContactData lock;
        Texts texts;
        for (const pimEmailAccount* kind : settings.Kinds())
            texts.emplace_back(kind->Name().String());
        return texts;
    };
    const Texts before = names(store->emailKinds);
    preferences.ShowPanel("E-mails");
    preferences.Click("new_files");
    const PanelTable table(preferences);
    // The text has no line end, so the cell is still being edited when Save is clicked. The new
    // name must reach the settings for new files and leave the kinds of the open store alone.
    table.Edit(0, "Private");
    preferences.Save();

    SharedEmailAccountData ofNewFile;
    ASSERT_TRUE(ofNewFile.SetFromSystem());
    EXPECT_EQ(names(ofNewFile), (Texts{"Private", before[1]}));
    EXPECT_EQ(names(store->emailKinds), before);
}

} // namespace
