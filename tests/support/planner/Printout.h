#pragma once

#include "foundation/time/LibDate.h"
#include "model/Commands.h"
#include "platform/storage/BEntry.h"
#include "printing/PageTemplate.h"
#include "printing/content/PageGuides.h"
#include "printing/content/PageItemKinds.h"
#include "support/TestPaths.h"
#include "support/driver/PrintDriver.h"
#include "support/planner/RunningPlanner.h"
#include "toolkit/shell/LibMessage.h"

#include <cstdio>
#include <filesystem>

/// A page layout template for letter paper, and printing through it on the whole program:
///
///     const auto sheets = Printout().Add(PageContentItem::kMonthly).Print(planner);
class Printout {
public:
    /// In inches; by default one page fills the sheet.
    explicit Printout(float width = 7.5f, float height = 10) {
        using namespace page_template;
        for (const char* margin : {kTopMargin, kLeftMargin, kRightMargin, kBottomMargin})
            layout.SetFloat(margin, 0.5f);
        for (const char* separation : {kHorizontalSeparation, kVerticalSeparation})
            layout.SetFloat(separation, 0.125f);
        layout.SetFloat(kPageWidth, width);
        layout.SetFloat(kPageHeight, height);
        layout.SetBool(kShaded, true);
    }

    /// `properties` may change the archive of the new item.
    Printout& Add(int32 kind, const PageCell& cell = {},
                  const std::function<void(LibMessage&)>& properties = nullptr) {
        const auto item = FindPageItemKind(kind)->create();
        item->SetCell(cell);
        LibMessage archive(kind);
        item->Archive(archive);
        if (properties)
            properties(archive);
        layout.AddMessage("content", &archive);
        return *this;
    }

    /// Saves the template and makes it the planner's, as the layout window does.
    void Apply(const RunningPlanner& planner) const {
        LibMessage whole = layout;
        guides.Archive(whole);
        std::filesystem::create_directories(page_template::TemplatesFolder().Path());
        whole.Archive(TemplatePath().c_str());
        entry_ref ref;
        BEntry(TemplatePath().c_str()).GetRef(&ref);
        BMessage saved(MSG_PAGE_LAYOUT_SAVED);
        saved.AddRef("ref", &ref);
        planner.Post(saved);
    }

    /// Leaves the planner ready for `MSG_PRINT`.
    void Prepare(const RunningPlanner& planner, int32 first = 1, int32 last = INT32_MAX) const {
        std::remove(PdfPath().c_str());
        driver::AnswerPageSetup();
        planner.Post(MSG_PAGE_SETUP);
        Apply(planner);
        driver::AnswerPrintToFile(PdfPath(), first, last);
    }

    std::vector<std::string> Print(const RunningPlanner& planner, int32 first = 1,
                                   int32 last = INT32_MAX) const {
        Prepare(planner, first, last);
        RunJob();
        return Sheets();
    }

    /// Sends the print command, and waits until the application has finished with it.
    static void RunJob() {
        BMessage command(MSG_PRINT);
        BMessage reply;
        BMessenger(be_app).SendMessage(&command, &reply);
    }

    /// The text of each sheet that was printed last.
    static std::vector<std::string> Sheets() {
        const std::string text = driver::PdfText(PdfPath());
        std::vector<std::string> sheets;
        for (size_t from = 0, end; (end = text.find('\f', from)) != text.npos; from = end + 1)
            sheets.push_back(text.substr(from, end - from));
        return sheets;
    }

    /// Where the layout window keeps its templates, so that it can open this one too.
    static std::string TemplatePath() {
        return page_template::TemplatesFolder().Path() + std::string("/My Layout");
    }
    static std::string PdfPath() { return HomePath("printout.pdf"); }

    LibMessage layout;
    PageGuides guides;
};

/// Shows that day in the month view, which is where printed calendars begin.
inline void GoToDate(const RunningPlanner& planner, const LibDate& date) {
    driver::PressFunctionKey(B_F2_KEY);
    driver::PickMenuItem(planner.Window(), {"Event", "Monthly"});
    BMessage command(MSG_GOTO_DATE);
    date.Archive(command);
    planner.Window()->PostMessage(&command);
    planner.Settle();
}
