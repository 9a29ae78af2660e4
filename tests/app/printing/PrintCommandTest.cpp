/*
 * Drives the planner's print commands through its menu, dialogs and alerts, and judges them by the
 * PDF that comes out or the alert that comes up. A RunningPlanner is the application at work,
 * while a Printout describes a page, puts it in place as the layout and reads the finished sheets
 * back as text. The answers for the page setup and print dialogs are handed in before the step
 * that opens the dialog, so a new step has to keep that order.
 */
#include "PrintedText.h"

#include "codes/Codes.h"
#include "platform/interface/controls/BBox.h"
#include "platform/interface/controls/BButton.h"
#include "platform/interface/controls/BStringView.h"
#include "support/Eventually.h"

using namespace driver;
using namespace page_template;

namespace {

std::string Refusal(const RunningPlanner& planner, const char* item) {
    PickMenuItem(planner.Window(), {"File", item});
    return AnswerAlert("OK");
}

/// The driver's own click would wait until the application is idle.
bool PressCancelOncePrinting() {
    for (int32 index = 0; BWindow* window = BApplication::WindowAt(index); ++index) {
        const BAutolock lock(window, 0);
        // A window whose lock is not to be had is passed over instead of waited for, as the caller
        // asks again until the button has been pressed.
        if (!lock.IsLocked() || window->IsHidden())
            continue;
        const auto* label = dynamic_cast<BStringView*>(window->FindView("label"));
        if (label && LibString(label->Text()).BeginsWith("Printing Page "))
            return dynamic_cast<BButton*>(window->FindView("stop"))->Invoke() == B_OK;
    }
    return false;
}

} // namespace

TEST(PrintCommand, PrintsWhatTheLayoutWindowMadeOnAnyPaper) {
    RunningPlanner planner;
    // Paper sizes are in points, 72 to the inch, so 612 by 792 has to show as 8.500 x 11.000.
    const auto setUpPaper = [&](int32 width, int32 height, bool landscape) {
        AnswerPageSetup(width, height, landscape);
        PickMenuItem(planner.Window(), {"File", "Page Setup…"});
        PickMenuItem(planner.Window(), {"File", "Page Layout…"});
        return WaitForWindow("Page Layout");
    };
    const auto confirmAndPrint = [&](BWindow* layout) {
        Click(layout, "ok_btn");
        // The PDF of an earlier job would otherwise be counted if this one wrote nothing.
        std::remove(Printout::PdfPath().c_str());
        AnswerPrintToFile(Printout::PdfPath());
        Printout::RunJob();
        EXPECT_EQ(Printout::Sheets().size(), 1u);
        return Matches(Printout::Sheets(), "Notes");
    };

    BWindow* layout = setUpPaper(612, 792, false);
    WaitForQuiet();
    Inspect(layout, [&] {
        EXPECT_STREQ(Get<BStringView>(layout, "paper_size")->Text(), "Paper : 8.500 x 11.000");
        EXPECT_STREQ(Get<BBox>(layout, "preview")->Label(), "Preview (1 page)");
    });
    PickFromField(layout, "templates", "New");
    Type("Pocket");
    Click(layout, "check");
    PickFromField(layout, "templates", "Pocket");
    EXPECT_EQ(confirmAndPrint(layout).size(), 1u);

    planner.Restart();
    layout = setUpPaper(595, 842, false);
    PickFromField(layout, "page_choices", "Quater Size");
    PickFromField(layout, "units", "Centimeters");
    EXPECT_EQ(confirmAndPrint(layout).size(), 4u);
    // Neither the layout nor the units are picked again here: the four quarter pages come from the
    // choice confirmed in the job before.
    EXPECT_EQ(confirmAndPrint(setUpPaper(612, 792, true)).size(), 4u);
}

TEST(PrintCommand, ThePreviewCountsThePagesThatPrint) {
    // The contact table shows all its columns, which take ten blocks of a page's width. Half-high
    // pages go two to a sheet.
    const RunningPlanner planner({.contacts = 5});
    for (const auto& [height, pages, sheets] : {std::tuple(10.0f, 10, 10), {4.9375f, 10, 5}}) {
        const Printout printout = Printout(7.5f, height).Add(PageContentItem::kContactList);
        printout.Prepare(planner);
        PickMenuItem(planner.Window(), {"File", "Page Layout…"});
        BWindow* layout = WaitForWindow("Page Layout");
        WaitForQuiet();
        Inspect(layout, [&] {
            EXPECT_EQ(std::string(Get<BBox>(layout, "preview")->Label()),
                      "Preview (" + std::to_string(pages) + " pages)");
        });
        Click(layout, "cancel_button");
        Printout::RunJob();
        EXPECT_EQ(Printout::Sheets().size(), static_cast<size_t>(sheets));
    }
}

TEST(PrintCommand, NeedsAPageSetupAndThenALayoutThatIsThere) {
    RunningPlanner planner;
    EXPECT_TRUE(Refusal(planner, "Print…").starts_with("The page layout has yet to be defined."));
    // After a cancelled page setup the layout command still refuses, and no window opens beside
    // the main one.
    CancelPrintDialog();
    planner.Post(MSG_PAGE_SETUP);
    EXPECT_TRUE(Refusal(planner, "Page Layout…").starts_with("The default system printer has"));
    EXPECT_EQ(ShownWindows().size(), 1u);

    const Printout notes = Printout().Add(Item::kNotes);
    notes.Apply(planner);
    AnswerPageSetup();
    // The setup comes after the layout was applied, and that is what makes the layout invalid. The
    // refusal after the restart shows that this outlives the running program.
    planner.Post(MSG_PAGE_SETUP);
    planner.Restart();
    EXPECT_EQ(planner.Stored(KIND_PRINT_SETTINGS).FindRect("paper_rect"), BRect(0, 0, 612, 792));
    EXPECT_TRUE(Refusal(planner, "Print…").starts_with("The page setup has invalidated"));

    notes.Apply(planner);
    planner.Restart();
    CancelPrintDialog();
    Printout::RunJob();
    AnswerPrintToFile(Printout::PdfPath());
    Printout::RunJob();
    EXPECT_EQ(Matches(Printout::Sheets(), "\\w+"), Texts{"Notes"});
    EXPECT_EQ(ShownWindows().size(), 1u);

    AnswerPrintToFile(HomePath("no such folder/out.pdf"));
    EXPECT_TRUE(Refusal(planner, "Print…").starts_with("Unable to print."));

    // From here on the layout stays chosen while its file is first unreadable and then gone, and
    // the two states have different alerts.
    WriteFile(Printout::TemplatePath(), "rubbish");
    EXPECT_TRUE(
        Refusal(planner, "Print…").starts_with("Unable to read the print layout 'My Layout'"));
    std::remove(Printout::TemplatePath().c_str());
    EXPECT_TRUE(
        Refusal(planner, "Print…").starts_with("The layout definition 'My Layout' no longer"));
}

TEST(PrintCommand, WarnsWhenNoPageFits) {
    const RunningPlanner planner({.contacts = 3});
    // Pages 7.5 wide print in an earlier test, so 7.51 is just too much. The second page has no
    // size, and with the gap at zero as well, stepping from one page to the next would get
    // nowhere. The third wants the paper to its very edge.
    Printout wide(7.51f), empty(0, 0), borderless(8.5f, 11);
    empty.layout.SetFloat(kHorizontalSeparation, 0);
    for (const char* margin : {kTopMargin, kLeftMargin, kRightMargin, kBottomMargin})
        borderless.layout.SetFloat(margin, 0);

    for (Printout* printout : {&wide, &empty, &borderless}) {
        printout->Add(Item::kContactList).Prepare(planner);
        EXPECT_NE(Refusal(planner, "Print…").find("not sufficient"), std::string::npos);
        EXPECT_EQ(Printout::Sheets(), Texts{});
    }
}

TEST(PrintCommand, EndsWhenACellIsTooLowForARow) {
    const RunningPlanner planner({.contacts = 3, .events = 20});
    for (const int32 kind : {Item::kTodo, Item::kContactList}) {
        Printout printout;
        // No row fits above a guide this high up, so a run that goes on until the rows are used up
        // would never end.
        printout.guides.horizontal[0] = 0.03f;
        EXPECT_EQ(printout.Add(kind, {0, 1}).Print(planner).size(), 1u) << kind;
    }
}

TEST(PrintCommand, ARangePrintsTheSameSheetsAsTheWholeRun) {
    const RunningPlanner planner({.contacts = 300, .events = 100});
    for (const int32 perSheet : {1, 4}) {
        Printout printout = perSheet == 1 ? Printout() : Printout(kQuarterWidth, kQuarterHeight);
        printout.layout.SetString(kFooterTexts.middle, kPageTag);
        printout.guides.horizontal[0] = 0.5f;
        printout.Add(Item::kMonthly, {0, 1}).Add(Item::kContactList, {1});

        // With four pages to a sheet the whole run is pages 1 to 16, and the range below it is 12
        // to 13, which still has to yield both sheets in full.
        const Texts whole = printout.Print(planner, 1, 4 * perSheet);
        ASSERT_EQ(whole.size(), 4u);
        // From the last page of the third sheet to the first of the fourth.
        EXPECT_EQ(printout.Print(planner, 3 * perSheet, 3 * perSheet + 1),
                  (Texts{whole[2], whole[3]}));
        // This is pages 3 to 4 with four to a sheet, and page 1 alone with one.
        EXPECT_EQ(printout.Print(planner, 1 + perSheet / 2, perSheet), Texts{whole[0]});
    }
}

TEST(PrintCommand, CancelLeavesNoOutput) {
    const RunningPlanner planner({.contacts = 1000});
    // A sheet for every row, so that there is time to cancel.
    Printout printout;
    printout.guides = {.horizontal = {0.05f, 1, 1, 1, 1}, .vertical = {0.1f, 1, 1, 1, 1}};
    printout.Add(Item::kContactList, {0, 1, 0, 1}).Add(Item::kMonthly, {1}).Prepare(planner);
    // Posting returns at once, which leaves this thread free to look for the progress window while
    // the job runs.
    be_app->PostMessage(MSG_PRINT);

    ASSERT_TRUE(Eventually(PressCancelOncePrinting));
    planner.Settle();
    EXPECT_EQ(Printout::Sheets(), Texts{});
    EXPECT_EQ(ShownWindows().size(), 1u);
}
