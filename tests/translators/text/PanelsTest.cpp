/*
 * Works the import and export windows for delimited contacts as a user would, with clicks, menus
 * and typing in a running application, and checks the table cells, alerts and files that result.
 * OpenImport or OpenExport has to come first, since it sets the window and table that the other
 * helpers act on. The tests look at views through Inspect and alter them through Change. Two tests
 * also save the panel and import through the registered translator, to see that the choices made
 * on screen reach it.
 */
#include "model/records/pimContact.h"
#include "model/settings/SettingsFolder.h"
#include "model/settings/kinds/SharedEmailAccountData.h"
#include "model/settings/recordlists/SharedContactList.h"
#include "model/settings/services/SharedTranslatorData.h"
#include "platform/interface/controls/BStringView.h"
#include "preferences/LibPreferenceView.h"
#include "support/LiveFormats.h"
#include "support/TestPaths.h"
#include "support/driver/DriverMenus.h"
#include "support/driver/RunningApplication.h"
#include "support/store/RunningStore.h"
#include "toolkit/table/TableListView.h"
#include "translators/pimTranslatorManager.h"
#include "translators/text/pimTranslatorDelim.h"
#include "translators/windows/ExportWindow.h"
#include "translators/windows/ImportWindow.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace driver;
using Texts = std::vector<std::string>;

class DelimitedPanels : public testing::Test {
protected:
    void OpenImport(const std::string& contents) {
        WriteFile(m_path, contents);
        m_window = Show<BWindow>(new ImportWindow(*formats, nullptr));
        driver::Click(m_window.get(), "select_file");
        ChooseFile(m_path);
        m_table = Get<TableListView>(m_window.get(), InPanel("notes_list"));
    }

    // Views inside the format's panel are addressed by the format's key and their name, while the
    // window's own controls, such as "select_file" and "apply", go by name alone.
    static std::string InPanel(const char* name) {
        return std::string(kDelimContactFormat.key) + "/" + name;
    }
    // This hides the driver's function of the same name within the class, which is why clicks
    // outside the panel are written driver::Click.
    void Click(const char* name) { driver::Click(m_window.get(), InPanel(name)); }
    void Pick(const char* menu, const char* item) {
        PickFromField(m_window.get(), InPanel(menu), item);
    }

    // Gives a point a little inside the cell, 28 right of the column's edge and 6 below the top of
    // the row. It is measured at the time of the call, so ask again after rows or columns have
    // moved.
    Spot Cell(int32 row, const char* column) {
        BPoint where;
        Inspect(m_window.get(), [&] {
            where = {m_table->ColumnAt(column)->Begin() + 28, m_table->ItemFrame(row).top + 6};
        });
        return {m_table, where};
    }

    // The text starts with the number of the assigned column, counted from 1, and then shows the
    // current record's value, as in "5) last". "0)" means that no column is assigned.
    std::string Value(int32 row) {
        std::string text;
        Inspect(m_window.get(),
                [&] { text = m_table->ItemAt(row)->CellAt("column").FindString(); });
        return text;
    }

    // The second argument is a number of clicks, so it equals the resulting column only if the row
    // starts at 0 and the file has that many columns.
    void Assign(int32 row, int32 column) {
        Change(m_window.get(), [&] { m_table->Select(row); });
        while (column-- > 0)
            Click("next_column");
    }

    void OpenExport() {
        m_window = Show<BWindow>(new ExportWindow(*formats));
        PickFromField(m_window.get(), "translator", kDelimContactFormat.label);
        driver::Click(m_window.get(), "select_file");
        // An earlier test may have left one, and the file panel would ask about it.
        std::filesystem::remove(HomePath("out.txt"));
        SaveFileAs(HomePath("out.txt"));
        m_table = Get<TableListView>(m_window.get(), InPanel("list"));
    }

    std::string Export() {
        driver::Click(m_window.get(), "apply");
        AnswerAlert("OK");
        return ReadFile(HomePath("out.txt"));
    }

    // Leaves the name field open if the name is refused, so the caller then has to click "cross".
    void Name(const char* command, const std::string& name) {
        Pick("templates", command);
        Type(name);
        Click("check");
    }

    // A missing file reads as empty, so an empty template would count as absent too.
    static bool HasTemplate(const std::string& name) {
        return !ReadFile(SettingsPath(("Templates/Import/Contact/" + name).c_str()).Path()).empty();
    }

    RunningApplication m_application;
    RunningStore m_store;
    LiveFormats formats;
    const std::string m_path = HomePath("files/people.csv");
    OwnedWindow<> m_window;
    // Belongs to the window, so it is valid only while m_window holds the window it was taken
    // from.
    TableListView* m_table = nullptr;
};

TEST_F(DelimitedPanels, ColumnsAreAssignedByButtonsOrListAndReachTheTranslator) {
    // Four tabs outnumber the three commas, so the first record has five fields, the last two
    // empty. The second record has a quoted line break and still counts as one, hence "1 / 2".
    OpenImport("Lee2\tAnn2\ta,b,c,d\t\t\n\"Lee\"\t\"Ann\nMarie\"\t\t\tlast\n");
    const auto* label = Get<BStringView>(m_window.get(), InPanel("record"));
    Inspect(m_window.get(), [&] { EXPECT_STREQ(label->Text(), "1 / 2"); });
    // Seven clicks on five columns stop at the last one and don't wrap round.
    Assign(0, 7);
    EXPECT_EQ(Value(0), "5) ");

    driver::Click(Cell(1, "field"));
    driver::Click(Cell(1, "column"));
    PressKey(B_HOME);
    PressKey(B_DOWN_ARROW);
    PressKey(B_ENTER);
    Click("next_record");
    EXPECT_EQ((Texts{Value(0), Value(1), Value(2)}), (Texts{"5) last", "2) \"Ann Marie\"", "0)"}));

    Pick("options", "Skip First Record");
    auto* panel = Get<LibPreferenceView>(m_window.get(), kDelimContactFormat.key);
    // Saving hands the panel's settings to the translator, which is then fetched by the panel's
    // name. The import keeps the line break that the table showed as a space.
    Change(m_window.get(), [&] { panel->Save(); });
    const ContactData lock;
    pimObjects records;
    formats.Registry().FindByName(panel->Name())->Import(m_path.c_str(), records);
    ASSERT_EQ(records.Size(), 1);
    EXPECT_EQ(static_cast<pimContact*>(records.First())->Name().GetFullName(), "Ann\nMarie last");
}

TEST_F(DelimitedPanels, AFirstLineOfLabelsProposesTheColumns) {
    OpenImport("\xEF\xBB\xBF\"First Name\",\"Last Name\",\"Display Name\",\"E-mail Address\"\r\n"
               "Ann,Lee,Ann Lee (work),ann@example.org\r\n");
    EXPECT_EQ((Texts{Value(0), Value(1), Value(5)}),
              (Texts{"2) \"Last Name\"", "1) \"First Name\"", "0)"}));
    Click("next_record");
    EXPECT_EQ(Value(0), "2) Lee");
    // Every row can still be changed.
    Change(m_window.get(), [&] { m_table->Select(1); });
    Click("prev_column");
    EXPECT_EQ(Value(1), "0)");

    auto* panel = Get<LibPreferenceView>(m_window.get(), kDelimContactFormat.key);
    Change(m_window.get(), [&] { panel->Save(); });
    const ContactData lock;
    pimObjects records;
    formats.Registry().FindByName(panel->Name())->Import(m_path.c_str(), records);
    // The file has two rows, and the labels were skipped without the option being picked.
    ASSERT_EQ(records.Size(), 1);
    auto& contact = static_cast<pimContact&>(*records.First());
    // Only the last name is left because the row of the first name was set back to 0 above.
    EXPECT_EQ(contact.Name().GetFullName(), "Lee");
    EXPECT_EQ(contact.Emails().First()->Address(), "ann@example.org");
}

TEST_F(DelimitedPanels, AssignmentsOutlastAChangeOfSettings) {
    OpenImport("Lee,Ann\n");
    Assign(1, 2);
    // Announces a change of the translator settings, to which the open panel responds in its own
    // time. The wait lets it finish before the cell is read.
    m_store.Locked([&] { m_store->translators.Notify(); });
    WaitForQuiet();
    EXPECT_EQ(Value(1), "2) Ann");
}

TEST_F(DelimitedPanels, AGuideNamesTheColumnsOnlyWhenItFits) {
    const std::string folder = EtcPath("Guides/Import/Contact").Path();
    // A guide as the planner has always read it: one name a line.
    WriteFile(folder + "/Two",
              ReadFile(SourcePath("tests/translators/text/data/two-fields.guide")));
    // Two names and a closing line break count as three fields, as the alert says, because the
    // empty text after the last break is counted as well. The file has two fields, so the guide is
    // turned down.
    WriteFile(folder + "/Three", "a\n" + std::string(100, 'b') + "\n");
    OpenImport("Lee,Oslo\n");
    Assign(0, 2);
    Pick("guides", "Two");
    EXPECT_EQ(Value(0), "2) Town");
    Pick("guides", "Three");
    EXPECT_EQ(AnswerAlert("OK"), "The 'Three' guide only defined 3 fields.  The current file "
                                 "contains 2 fields.  This guide cannot be used.");
    // The refused guide also takes away the names of the one before, so the cell shows the
    // record's value again.
    EXPECT_EQ(Value(0), "2) Oslo");
}

TEST_F(DelimitedPanels, TemplatesAreSavedCopiedRenamedAndRemoved) {
    OpenImport("Lee,Ann,\n");
    Assign(1, 3);
    Name("New…", " Clients ");
    // Clients is picked again before each copy, since picking a template makes it the one that is
    // duplicated. The copies become "Clients copy" and "Clients copy 2".
    for (int copy = 0; copy < 2; ++copy) {
        Pick("templates", "Clients");
        Pick("templates", "Duplicate");
    }
    // Alters a row and the separator, so that picking the copy has something to put back.
    Assign(0, 1);
    Pick("deliminator", "Tab");
    Pick("templates", "Clients copy 2");
    EXPECT_EQ((Texts{Value(0), Value(1)}), (Texts{"0)", "3) "}));

    // A template's name is also its file name, so names that lead out of the folder must be
    // refused.
    for (const char* name : {"..", "../x"}) {
        Name("New…", name);
        EXPECT_TRUE(AnswerAlert("OK").starts_with("The name of a template cannot"));
        Click("cross");
    }
    Pick("templates", "Clients");
    // With the space trimmed this is the template's present name, so no question about replacing
    // it may appear.
    Name("Rename…", "Clients ");
    EXPECT_EQ(FindAlert(), nullptr);
    Click("cross");

    Pick("templates", "Clients");
    Name("Rename…", "Clients copy");
    AnswerAlert("Replace");
    Pick("templates", "Clients copy 2");
    Pick("templates", "Remove");
    AnswerAlert("Remove");
    EXPECT_FALSE(HasTemplate("Clients") || HasTemplate("Clients copy 2"));
    EXPECT_TRUE(HasTemplate("Clients copy"));

    // Another program took it away meanwhile.
    std::filesystem::remove(SettingsPath("Templates/Import/Contact/Clients copy").Path());
    Pick("templates", "Clients copy");
    EXPECT_EQ(AnswerAlert("OK"),
              "The template 'Clients copy' is missing, and can not be displayed.");
}

TEST_F(DelimitedPanels, TheExportFollowsItsRowsAndTheirTemplate) {
    m_store.Locked([&] { m_store->contacts.Create()->Name().SetName("Ann Marie Smith"); });
    OpenExport();

    Name("New…", "Plain");
    // Moves the last name from the third row to the top, which pushes the middle name down to the
    // third row. The click on its "export" cell then switches it off.
    Drag(Cell(2, "field"), Cell(0, "field"));
    driver::Click(Cell(2, "field"));
    driver::Click(Cell(2, "export"));
    driver::Click(Cell(0, "field"));
    driver::Click(Cell(0, "label"));
    // Selects the whole label, so that typing replaces it. The comma in the new one forces quotes
    // in the label row.
    PressKey('a', B_COMMAND_KEY);
    Type("Name, family");
    Pick("deliminator", "Comma");
    Name("New…", "Mine");
    Pick("templates", "Plain");
    Pick("templates", "Mine");

    const std::string text = Export();
    EXPECT_TRUE(text.starts_with("\"Name, family\",First Name,Name Prefix,Name Suffix,Company,"
                                 "E-mail Address,"))
        << text;
    EXPECT_NE(text.find("\nSmith,Ann,,,,"), std::string::npos) << text;
    // The fields that a new file leaves out are offered, in their places after the others.
    EXPECT_EQ(text.find("Full"), std::string::npos) << text;
}

TEST_F(DelimitedPanels, TheExportFindsKindsThatHaveOtherUidsInAnotherFile) {
    OpenExport();
    // The window is already open when Home gets another uid, so its rows were made with the
    // earlier one. The address is stored under the new uid and must still be exported.
    m_store.Locked([&] {
        constexpr uint32 kOtherUid = 77;
        m_store->emailKinds.Kinds().Find("Home")->SetUid(kOtherUid);
        m_store->contacts.Create()->Emails().Add(kOtherUid, "ann@example.org", false);
        m_store->emailKinds.Notify();
    });
    WaitForQuiet();
    EXPECT_NE(Export().find("ann@example.org"), std::string::npos);
}

} // namespace
