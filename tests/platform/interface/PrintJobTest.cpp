#include "platform/app/BMessage.h"
#include "platform/interface/BPrintJob.h"
#include "platform/interface/BView.h"
#include "support/TestPaths.h"
#include "support/driver/PrintDriver.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace {

/// Prints its name and how often it has been drawn.
class Counter : public BView {
public:
    Counter(BRect frame, const char* name, std::string& log)
        : BView(frame, name, 0, B_WILL_DRAW), m_log(log) {}

    // The number goes up with every drawing, so "page2" on the second sheet proves that the view
    // was drawn anew and not repeated from the first.
    void Draw(BRect) override {
        const std::string text = Name() + std::to_string(++m_draws);
        DrawString(text.c_str(), BPoint(2, 12));
        m_log += text + " ";
    }

private:
    std::string& m_log;
    int m_draws = 0;
};

// PrintSheets stops short of the end of the job, which leaves each test to commit or cancel it.
// The log is declared before the page because the page keeps a reference to it.
class PrintJobTest : public testing::Test {
protected:
    void PrintSheets(int count) {
        job.BeginJob();
        for (int sheet = 0; sheet < count; ++sheet) {
            job.DrawView(&page, page.Bounds(), {36, 36});
            job.SpoolPage();
        }
    }

    std::string log;
    Counter page{{0, 0, 200, 200}, "page", log};
    BPrintJob job{"Contacts"};
};

TEST_F(PrintJobTest, PageSettingsSurviveStoringAndThePrintDialog) {
    driver::CancelPrintDialog();
    EXPECT_EQ(job.ConfigPage(), B_CANCELED);
    EXPECT_EQ(job.Settings(), nullptr);

    // The last argument turns the sheet, so 595 by 842 becomes a paper 842 wide and 595 high. The
    // printable area lies 18 inside each edge: 842 - 18 = 824 and 595 - 18 = 577.
    driver::AnswerPageSetup(595, 842, true);
    ASSERT_EQ(job.ConfigPage(), B_OK);
    BPrintJob later("Events");
    // Settings returns a message that the caller owns, and SetSettings takes it over. The copy
    // fetched below has no such taker and needs the unique_ptr.
    later.SetSettings(job.Settings());
    driver::AnswerPrintToFile(HomePath("range.pdf"), 2, 3);
    ASSERT_EQ(later.ConfigJob(), B_OK);

    const std::unique_ptr<BMessage> settings(later.Settings());
    EXPECT_EQ(settings->FindRect("paper_rect"), BRect(0, 0, 842, 595));
    EXPECT_EQ(settings->FindRect("printable_rect"), BRect(18, 18, 824, 577));
    EXPECT_EQ(settings->FindInt32("orientation"), 1);
    EXPECT_EQ(later.FirstPage(), 2);
    EXPECT_EQ(later.LastPage(), 3);
}

TEST_F(PrintJobTest, ThePrintDialogKeepsAPaperOfTheUsersOwnSize) {
    auto* settings = new BMessage;
    settings->AddRect("paper_rect", BRect(0, 0, 270, 486));
    job.SetSettings(settings);
    // The answer names just a file, so the paper size set before must still be there after the
    // dialog.
    driver::AnswerPrintToFile(HomePath("organizer.pdf"));
    ASSERT_EQ(job.ConfigJob(), B_OK);
    EXPECT_EQ(job.PaperRect(), BRect(0, 0, 270, 486));
}

TEST_F(PrintJobTest, DrawsEachShownViewOncePerSheetParentFirst) {
    page.AddChild(new Counter({10, 50, 100, 70}, "cell", log));
    page.AddChild(new Counter({10, 90, 100, 110}, "hidden", log));
    // Index 1 is the second child added, "hidden". It must be missing from both the log and the
    // PDF.
    page.ChildAt(1)->Hide();
    driver::AnswerPrintToFile(HomePath("out.pdf"));
    ASSERT_EQ(job.ConfigJob(), B_OK);
    EXPECT_EQ(job.LastPage(), INT32_MAX);

    PrintSheets(2);
    EXPECT_TRUE(job.CanContinue());
    ASSERT_EQ(job.CommitJob(), B_OK);
    EXPECT_EQ(log, "page1 cell1 page2 cell2 ");
    // The pattern has to match the whole text, so any extra drawing would fail it. A form feed
    // ends each page, and the space between the two words is left open.
    EXPECT_THAT(driver::PdfText(HomePath("out.pdf")),
                testing::MatchesRegex("page1\\s+cell1\n\fpage2\\s+cell2\n\f"));
}

TEST_F(PrintJobTest, ACancelledOrFailedJobLeavesNoOutput) {
    const std::string path = HomePath("printed/out.pdf");
    WriteFile(path, "earlier");
    driver::AnswerPrintToFile(path);
    ASSERT_EQ(job.ConfigJob(), B_OK);
    PrintSheets(3);
    job.CancelJob();
    EXPECT_EQ(ReadFile(path), "earlier");
    // The count of 2 is the directory and the earlier file, so the cancelled job has left no
    // partial file beside them.
    EXPECT_EQ(std::filesystem::remove_all(HomePath("printed")), 2u);

    // With its directory gone the output cannot be written. Spooling may still be called, and the
    // failure shows in CanContinue and CommitJob.
    PrintSheets(1);
    EXPECT_FALSE(job.CanContinue());
    EXPECT_NE(job.CommitJob(), B_OK);
}

TEST_F(PrintJobTest, APrinterGetsOnlyCommittedJobs) {
    // This script takes the place of lp and appends its arguments to a file. It must be
    // executable, and its directory must come first in PATH, to be found before a real lp.
    WriteFile(HomePath("bin/lp"), "#!/bin/sh\necho \"$@\" >> \"$HOME/queue\"\n");
    std::filesystem::permissions(HomePath("bin/lp"), std::filesystem::perms::owner_all);
    setenv("PATH", (HomePath("bin:") + getenv("PATH")).c_str(), 1);
    auto* settings = new BMessage;
    settings->AddString("printer", "office");
    settings->AddInt32("copies", 2);
    job.SetSettings(settings);

    PrintSheets(1);
    // A cancelled job must not have run lp at all. The same object then starts over and passes on
    // its title, the copies and the printer.
    job.CancelJob();
    EXPECT_EQ(ReadFile(HomePath("queue")), "");
    PrintSheets(1);
    EXPECT_EQ(job.CommitJob(), B_OK);
    EXPECT_THAT(ReadFile(HomePath("queue")), testing::HasSubstr("-t Contacts -n 2 -d office"));
}

} // namespace
