/*
 * Exercises the window where print layouts are set up, working its controls as a user would and
 * checking both what it shows and what it writes. Layouts are files in the templates folder, so
 * many tests read a file back or put a file or directory there first. The fixture opens a window
 * on letter paper before each test; a test that makes a second window sees what was kept outside
 * the first. Reads of a control wait for quiet, so that they see the effect of the step before.
 */
#include "printing/layout/PageSetupWindow.h"

#include "foundation/files/LibFile.h"
#include "model/Commands.h"
#include "model/settings/formats/SharedNumericData.h"
#include "platform/interface/controls/BBox.h"
#include "platform/interface/controls/BStringView.h"
#include "platform/storage/BDirectory.h"
#include "printing/PageTemplate.h"
#include "printing/content/PageContent.h"
#include "support/TestPaths.h"
#include "support/driver/DriverMenus.h"
#include "support/driver/ListeningApplication.h"
#include "support/store/RunningStore.h"
#include "toolkit/entry/LibEditEntry.h"
#include "toolkit/shell/LibMessage.h"
#include "toolkit/widgets/menus/LibMenuButton.h"
#include "toolkit/widgets/panes/LibTabView.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace driver;
using Strings = std::vector<std::string>;

constexpr char kNotSaved[] =
    "Unable to save layout,  Please select or create a layout to continue.";

std::string PathOf(const std::string& name) {
    return page_template::TemplatesFolder().Path() + ("/" + name);
}

Strings Files() {
    return BDirectory(page_template::TemplatesFolder().Path()).EntryNames();
}

LibMessage Stored(const std::string& name) {
    LibMessage layout;
    layout.Restore(PathOf(name).c_str());
    return layout;
}

class PageLayout : public testing::Test {
protected:
    PageLayout() { MakeWindow(); }

    void MakeWindow() {
        owned = Show(new PageSetupWindow(store.Context()));
        window = owned.get();
        Open();
    }

    // Paper is given in points, 72 to the inch, so the default is 8.5 by 11 inches. Without a name
    // no reference is passed at all, and the result is what PageSetup returned.
    bool Open(const char* name = nullptr, BRect paper = {0, 0, 612, 792}) {
        BMessage settings;
        settings.AddRect("paper_rect", paper);
        settings.AddInt32("orientation", paper.Width() > paper.Height());
        BMessage reference;
        if (entry_ref ref; name && LibGetEntryRef(PathOf(name).c_str(), ref))
            reference.AddRef("ref", &ref);
        const bool found = window->PageSetup(&settings, name ? &reference : nullptr);
        window->Pop();
        return found;
    }

    template <typename View>
    auto Read(const char* path, auto reader) {
        WaitForQuiet();
        View* view = Get<View>(window, path);
        // The result is made here and filled inside Inspect. Readers return copies such as
        // std::string, as a pointer into the view could go stale once Inspect is over.
        decltype(reader(*view)) result{};
        Inspect(window, [&] { result = reader(*view); });
        return result;
    }

    template <typename View = BTextView>
    std::string Text(const char* path) {
        return Read<View>(path, [](View& view) { return std::string(view.Text()); });
    }

    std::string Page() {
        return Text("page_width") + " x " + Text("page_height") + ", " +
               Read<BBox>("preview", [](BBox& box) { return std::string(box.Label()); });
    }

    int32 Tab() {
        return Read<BTabView>("tab_view", [](BTabView& tabs) { return tabs.Selection(); });
    }

    void ShowTab(int32 index) {
        auto* tabs = Get<BTabView>(window, "tab_view");
        Change(window, [&] { tabs->Select(index); });
    }

    void Enter(const char* path, const std::string& text) {
        auto* entry = Get<BTextView>(window, path);
        Change(window, [&] {
            entry->MakeFocus();
            entry->SelectAll();
        });
        Type(text);
    }

    void Choose(const std::string& label) { PickFromField(window, "templates", label); }
    std::string Chosen() { return Text<LibMenuButton>("templates"); }

    void Name(const char* action, const std::string& name) {
        Choose(action);
        Type(name + "\n");
    }

    /// Leaves the new template selected.
    void Create(const std::string& name, const char* topMargin) {
        Name("New", name);
        // With another template selected, New leaves that one selected, so the new one is chosen
        // before its margin is typed.
        Choose(name);
        Enter("top_margin", topMargin);
        Click(window, "apply_button");
    }

    ListeningApplication app;
    RunningStore store;
    OwnedWindow<PageSetupWindow> owned;
    PageSetupWindow* window = nullptr;
};

TEST_F(PageLayout, PageChoicesFollowPaperMarginsAndUnits) {
    EXPECT_EQ(Text<BStringView>("paper_size"), "Paper : 8.500 x 11.000");
    EXPECT_EQ(Page(), "7.5000 x 10.0000, Preview (1 page)");
    // Margins of 0.5 leave 7.5 by 10 inches, and halving also takes out a gap of 0.125: (7.5 -
    // 0.125) / 2 = 3.6875 and (10 - 0.125) / 2 = 4.9375.
    for (const auto& [choice, page] :
         {std::pair{"Half Size Long", "3.6875 x 10.0000, Preview (2 pages)"},
          {"Half Size Wide", "7.5000 x 4.9375, Preview (2 pages)"},
          {"Quater Size", "3.6875 x 4.9375, Preview (4 pages)"}}) {
        PickFromField(window, "page_choices", choice);
        EXPECT_EQ(Page(), page);
    }
    EXPECT_FALSE(Read<BTextView>("page_width", [](BTextView& view) { return view.IsEditable(); }));

    PickFromField(window, "units", "Centimeters");
    EXPECT_EQ(Text("top_margin"), "1.2700");
    EXPECT_EQ(Text<BStringView>("paper_size"), "Paper : 21.590 x 27.940");
    PickFromField(window, "units", "Inches");
    Enter("left_margin", "1.5\t");
    EXPECT_EQ(Page(), "3.1875 x 4.9375, Preview (4 pages)");

    // On landscape paper the long half divides the height instead: (8.5 - 1 - 0.125) / 2 = 3.6875.
    // The left margin of 1.5 is kept from before, so the width is 11 - 1.5 - 0.5 = 9.
    Open(nullptr, {0, 0, 792, 612});
    PickFromField(window, "page_choices", "Half Size Long");
    EXPECT_EQ(Text<BStringView>("paper_orientation"), "Orientation : Landscape");
    store.Locked([&] {
        store->numeric.Format().SetDecimal(',');
        store->numeric.Notify();
    });
    EXPECT_EQ(Page(), "9,0000 x 3,6875, Preview (2 pages)");
}

TEST_F(PageLayout, CountsTinyPagesButNotEmptyOnes) {
    // Without gaps a page of no width would fit any number of times, so the count must be 0
    // instead.
    for (const char* entry : {"page_horz_sep", "page_vert_sep", "page_width"})
        Enter(entry, "0\t");
    EXPECT_EQ(Page(), "0.0000 x 10.0000, Preview (0 pages)");
    // 0.014 inches are 1.008 points: 540 / 1.008 gives 535 across, 720 / 1.008 gives 714 down, and
    // 535 * 714 = 381,990. Pages of 1 point would give 540 * 720 = 388,800.
    for (const char* entry : {"page_width", "page_height"})
        Enter(entry, "0.014\t");
    // Printing lays pages of 1.008 points out, where the picture rounds them to whole points.
    EXPECT_EQ(Page(), "0.0140 x 0.0140, Preview (381990 pages)");
}

TEST_F(PageLayout, ANarrowPageKeepsItsContent) {
    Enter("page_width", "1\t");
    ShowTab(1);
    EXPECT_EQ(
        Read<PageContent>("PageContent", [](PageContent& grid) { return grid.CountContent(); }), 1);
}

TEST_F(PageLayout, OffersPageFilesThatHaveBothSizes) {
    const std::string folder = page_template::PagesFolder().Path();
    Libmkdir(folder.c_str());
    const int16 width = 270;
    const int16 height = 486;
    // Both files get a width but only Pocket gets a height, so Broken must stay out of the menu.
    // The sizes are in points: 270 / 72 = 3.75 and 486 / 72 = 6.75.
    for (const char* name : {"/Pocket", "/Broken"}) {
        WriteFile(folder + name, "");
        BNode((folder + name).c_str()).WriteAttr("width", B_INT16_TYPE, 0, &width, 2);
    }
    BNode((folder + "/Pocket").c_str()).WriteAttr("height", B_INT16_TYPE, 0, &height, 2);
    MakeWindow();

    Click(window, "page_choices");
    EXPECT_EQ(OpenMenuLabels(), (Strings{"Manual", "-", "Full Size", "Half Size Long",
                                         "Half Size Wide", "Quater Size", "Pocket"}));
    PickFromOpenMenu({"Pocket"});
    EXPECT_EQ(Page(), "3.7500 x 6.7500, Preview (1 page)");
}

TEST_F(PageLayout, ANewTemplateHoldsTheDefaultsAndOkReportsIt) {
    Click(window, "ok_btn");
    EXPECT_EQ(AnswerAlert("OK"), kNotSaved);
    Name("New", "Plain");
    const LibMessage layout = Stored("Plain");
    EXPECT_EQ(layout.CountNames(), 34);
    EXPECT_STREQ(layout.FindString("page_choice"), "Manual");
    EXPECT_EQ(layout.FindFloat("page_vert_sep"), 0.125f);
    EXPECT_STREQ(layout.FindString("page_header_right"), "«owner»");
    EXPECT_STREQ(layout.FindString("page_footer_middle"), "«page»");
    EXPECT_EQ(layout.FindFloat("page_fields_font_size"), 10);
    EXPECT_EQ(layout.FindFloat("vert_guide", 4), 1);
    EXPECT_TRUE(layout.FindBool("page_display_shaded"));

    Click(window, "ok_btn");
    const std::vector<BMessage> posted = app.Take(MSG_PAGE_LAYOUT_SAVED);
    ASSERT_EQ(posted.size(), 1u);
    entry_ref ref;
    posted[0].FindRef("ref", &ref);
    EXPECT_EQ(BPath(&ref).Path(), PathOf("Plain"));
    EXPECT_TRUE(window->IsHidden());
}

// Templates of earlier versions are shown, and written again to the same bytes.
TEST_F(PageLayout, TakesAndKeepsTheTemplatesOfStoredFiles) {
    const std::string stored = ReadFile(SourcePath("tests/printing/layout/data/template.archive"));
    // Without this, a missing file could compare equal to an empty result and prove nothing.
    ASSERT_FALSE(stored.empty());
    WriteFile(PathOf("Pinned"), stored);
    ASSERT_TRUE(Open("Pinned"));
    EXPECT_EQ(Chosen(), "Pinned");
    EXPECT_EQ(Page(), "7.5000 x 10.0000, Preview (1 page)");
    EXPECT_EQ(Text("top_margin"), "0.5000");
    Click(window, "apply_button");
    EXPECT_TRUE(ReadFile(PathOf("Pinned")) == stored);
}

TEST_F(PageLayout, ApplyRefusesWhatCannotBePrinted) {
    Name("New", "Plain");
    // A width of 8 and two margins of 0.5 need 9 inches where the paper has 8.5. Whichever tab is
    // showing, the refusal must lead to tab 0, and choosing Plain again brings back the 7.5 it was
    // saved with.
    for (const int32 tab : {0, 3}) {
        Enter("page_width", "8");
        ShowTab(tab);
        Click(window, "apply_button");
        EXPECT_NE(AnswerAlert("OK").find("not sufficient"), std::string::npos);
        EXPECT_EQ(Tab(), 0);
        Choose("Plain");
        EXPECT_EQ(Text("page_width"), "7.5000");
    }

    ShowTab(1);
    PickFromContextMenu(Get(window, "PageContent"), {"Remove All"});
    ShowTab(2);
    Click(window, "apply_button");
    EXPECT_EQ(AnswerAlert("OK"), "At lease one content items needs to be inserted");
    EXPECT_EQ(Tab(), 1);
    EXPECT_TRUE(Stored("Plain").HasMessage("content"));
    EXPECT_TRUE(app.Take(MSG_PAGE_LAYOUT_SAVED).empty());
}

TEST_F(PageLayout, LeavingATemplateSavesItAndOpeningLoadsOne) {
    Create("M", "0.1");
    Name("New", "A");
    // New wrote A but did not leave M, so the change of units below still belongs to M.
    EXPECT_EQ(Chosen(), "M");
    PickFromField(window, "units", "Centimeters");
    Choose("A");
    // Choosing A saved M without Apply, its margin converted: 0.1 * 2.54 = 0.254.
    EXPECT_EQ(Stored("M").FindFloat("top"), 0.254f);
    Enter("top_margin", "0.2");
    Open("M");
    EXPECT_EQ(Text<LibMenuButton>("units"), "Centimeters");
    EXPECT_EQ(Text("top_margin"), "0.2540");

    MakeWindow();
    Click(window, "apply_button");
    // The 0.2 was typed before Open moved the window to M, with no Apply, so it had to be kept on
    // the way out of A.
    EXPECT_EQ(Stored("A").FindFloat("top"), 0.2f);

    // Open does not return until its alert is answered, so it runs on a thread of its own while
    // this one answers. The join comes before the next look at the window.
    std::thread opener([&] { EXPECT_FALSE(Open("Gone")); });
    EXPECT_TRUE(AnswerAlert("OK").starts_with("Unable to find the print layout 'Gone'."));
    opener.join();
    EXPECT_EQ(Chosen(), "A");
}

TEST_F(PageLayout, ANewTemplateKeepsThePrintersPaper) {
    // 594.5 points are taken as 595, as 595 / 72 = 8.264, while 594.5 / 72 would show 8.257.
    Open(nullptr, {0, 0, 594.5, 842});
    Name("New", "A4");
    EXPECT_EQ(Text<BStringView>("paper_size"), "Paper : 8.264 x 11.694");
}

TEST_F(PageLayout, NoActionHarmsAnotherTemplate) {
    Create("A", "0.1");
    Create("B", "0.2");
    // New is also an action in the same menu, and the other two would lead out of the templates
    // folder.
    for (const char* name : {"New", "../Out", ".."}) {
        Name("New", name);
        EXPECT_NE(AnswerAlert("OK").find("is reserved"), std::string::npos) << name;
        Click(window, "cancel");
    }
    Name("Rename", "A");
    EXPECT_TRUE(AnswerAlert("OK").starts_with("Layout already exists by the name 'A'."));
    // Both copies are made of B, which stays selected, so Rename then turns B itself into C.
    Choose("Duplicate");
    Choose("Duplicate");
    Name("Rename", "C");
    EXPECT_EQ(Files(), (Strings{"A", "B copy", "B copy 1", "C"}));

    Choose("Remove");
    EXPECT_EQ(AnswerAlert("Cancel"), "Are you certain you wish to remove the layout 'C'?");
    for (const char* name : {"C", "B copy 1"}) {
        Choose(name);
        Choose("Remove");
        AnswerAlert("Remove");
    }
    EXPECT_EQ(Files(), (Strings{"A", "B copy"}));
    // With its template gone the window shows A, and A's margin of 0.1 must not have been written
    // over the 0.2 in B copy.
    EXPECT_EQ(Text("top_margin"), "0.1000");
    EXPECT_EQ(Stored("B copy").FindFloat("top"), 0.2f);
}

TEST_F(PageLayout, FailedFileOperationsAreNotPassedOffAsDone) {
    Name("New", "A");
    // A directory in the file's place makes saving under that name fail.
    unlink(PathOf("A").c_str());
    mkdir(PathOf("A").c_str(), 0700);
    Click(window, "ok_btn");
    EXPECT_EQ(AnswerAlert("OK"), kNotSaved);
    EXPECT_TRUE(app.Take(MSG_PAGE_LAYOUT_SAVED).empty());

    // Now nothing exists under the old name, so the rename has nothing to move and the window must
    // keep A.
    rmdir(PathOf("A").c_str());
    Name("Rename", "B");
    EXPECT_EQ(Chosen(), "A");
}

TEST_F(PageLayout, LeavingATemplateThatCannotBeSavedSaysSo) {
    Create("M", "0.1");
    Name("New", "A");
    Enter("top_margin", "0.3");
    // M is still selected, so choosing A tries to save it where a directory now stands, and fails.
    // The move to A goes ahead all the same.
    unlink(PathOf("M").c_str());
    mkdir(PathOf("M").c_str(), 0700);
    Choose("A");
    EXPECT_EQ(AnswerAlert("OK"), "The layout 'M' could not be saved.");
    EXPECT_EQ(Chosen(), "A");
    rmdir(PathOf("M").c_str());
}

TEST_F(PageLayout, TextsAndFontsAreEditedAndComeBack) {
    Name("New", "A");
    ShowTab(2);
    PickFromField(window, "insert_choices", "Date");
    EXPECT_TRUE(AnswerAlert("OK").starts_with("Select either Left, Middle, or Right"));
    Enter("header/left", "No. word here");
    auto* left = Get<BTextView>(window, "header/left");
    // Offsets 4 to 8 hold "word". The insert replaces it with «page» and must leave the caret
    // behind it, so that the typed "!" follows.
    Change(window, [&] { left->Select(4, 8); });
    PickFromField(window, "insert_choices", "Page Number");
    Type("!");
    Click(window, "even_page_reverse");

    ShowTab(3);
    Click({Get(window, "fonts"), {20, 36}});
    PickFromField(window, "font_style", "Bold");
    PickFromField(window, "font_size", "14");
    font_family family;
    get_font_family(1, &family);
    // The family is set after the style, so Bold must outlast the change.
    PickFromField(window, "font", family);
    Click(window, "border");
    Click(window, "apply_button");

    MakeWindow();
    BMessage layout;
    Inspect(window, [&] { window->Archive(layout); });
    EXPECT_STREQ(layout.FindString("page_header_left"), "No. «page»! here");
    EXPECT_TRUE(layout.FindBool("page_hdr_ftr_flip"));
    EXPECT_STREQ(layout.FindString("page_title_font"), family);
    EXPECT_STREQ(layout.FindString("page_title_font_style"), "Bold");
    EXPECT_EQ(layout.FindFloat("page_title_font_size"), 14);
    EXPECT_EQ(layout.FindFloat("page_footer_font_size"), 10);
    EXPECT_TRUE(layout.FindBool("page_display_border"));
}

} // namespace
