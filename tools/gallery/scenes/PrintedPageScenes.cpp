/*
 * Prints the planner's pages to a PDF and keeps a picture and a written description of page 1,
 * then pictures the print progress window and the boxes shown when printing is refused.
 * Personalize prepares the planner's data, the scenes build a Printout from items and guides, and
 * Save adds header and footer texts, prints it and fetches the result from Printout::PdfPath().
 * The printouts share that path, so each has to be saved before the next is printed.
 */
#include "Gallery.h"

#include "model/settings/defaults/SharedContactData.h"
#include "model/settings/formats/SharedContactFormatData.h"
#include "model/settings/recordlists/SharedContactList.h"
#include "printing/content/PageContactItem.h"
#include "printing/pages/PrintProgressWindow.h"
#include "support/driver/PrintDriver.h"
#include "support/planner/Printout.h"

using namespace page_template;
using Item = PageContentItem;

namespace {

void Personalize(ContactDataLooper& store) {
    store.contactDefaults.Defaults().SetOwner(1);
    // Marks the uids that divide by 4, such as 4, 8 and 12, so that lists show both marked and
    // unmarked contacts.
    for (pimContact* contact : store.contacts)
        contact->SetMarked(contact->Uid() % 4 == 0);
    // Cleared first, so that the format added next is the only one there and Labels can ask for
    // format 0.
    store.contactFormats.Formats().Clear();
    store.contactFormats.Formats().Add("Label", "«first» «last»\n«email»", false);
}

// The printout comes by value, so the texts set here do not reach the caller's own.
void Save(const RunningPlanner& planner, Printout printout, const std::string& name) {
    printout.layout.SetString(kHeaderTexts.right, kOwnerTag);
    printout.layout.SetString(kFooterTexts.left, kTimeTag);
    printout.layout.SetString(kFooterTexts.middle, kPageTag);
    printout.layout.SetString(kFooterTexts.right, kDateTag);
    printout.Print(planner, 1, 1);
    driver::SavePdfPage(Printout::PdfPath(), 1, gallery::PicturePath(name));
    gallery::SaveDescription(driver::DescribePdfPage(Printout::PdfPath(), 1), name);
}

/// Each way of aligning a contact, on four pages.
Printout Labels() {
    using Contact = PageContactItem;
    constexpr int32 kDown[] = {Contact::kAlignTop, Contact::kAlignMiddle, Contact::kAlignBottom};
    constexpr int32 kAcross[] = {Contact::kAlignLeft, Contact::kAlignCenter, Contact::kAlignRight};
    Printout labels(3.6875f, 4.9375f);
    labels.layout.SetBool(kBorder, true);
    labels.guides.horizontal = {0.33f, 0.67f, 1, 1, 1};
    // Both alignments follow row, so the labels run diagonally: row 0 is top left, row 1 middle
    // centre, row 2 bottom right. That shows six settings with three items instead of nine.
    for (int32 row = 0; row < 3; ++row) {
        labels.Add(Item::kContact, {row, row + 1}, [&](LibMessage& item) {
            item.SetInt32("page_contact_format", 0);
            item.SetInt32("page_contact_vert_align", kDown[row]);
            item.SetInt32("page_contact_horz_align", kAcross[row]);
        });
    }
    return labels;
}

} // namespace

SCENE(printed) {
    const RunningPlanner planner({.contacts = 120, .events = 1500, .finish = Personalize});
    const std::pair<int32, const char*> wholePages[] = {
        {Item::kMonthly, "monthly"},      {Item::kWeekly, "weekly"},
        {Item::kDaily, "daily"},          {Item::kContactList, "contact-list"},
        {Item::kEventList, "event-list"},
    };
    // A fresh Printout for each kind keeps the items of one page off the next.
    for (const auto& [kind, name] : wholePages)
        Save(planner, Printout().Add(kind), name);
    Save(planner, Labels(), "contact");

    // Four pages to a sheet, the even ones with header and footer the other way round.
    Printout quarters(3.6875f, 4.9375f);
    quarters.layout.SetBool(kFlip, true);
    Save(planner, quarters.Add(Item::kMonthly), "quarters");

    Printout organizer;
    // The bands meet without overlapping: the banner has rows 0 to 1, the day rows 1 to 3 in
    // columns 0 to 1, and to-do (1 to 2) and notes (2 to 3) share the column from 1.
    organizer.guides = {.horizontal = {0.26f, 0.7f, 1, 1, 1}, .vertical = {0.5f, 1, 1, 1, 1}};
    organizer.Add(Item::kBanner, {0, 1}).Add(Item::kNotes, {2, 3, 1});
    organizer.Add(Item::kTodo, {1, 2, 1},
                  [](LibMessage& item) { item.SetBool("page_todo_show_complete", true); });
    organizer.Add(Item::kDaily, {1, 3, 0, 1},
                  [](LibMessage& item) { item.SetBool("page_daily_show_scale", false); });
    Save(planner, organizer, "banner-todo-notes");
}

SCENE(print_progress) {
    const auto window = driver::Show(new PrintProgressWindow);
    window->Update(1024);
    driver::WaitForQuiet();
    gallery::Save(window.get());
}

// What the planner says when it cannot print with the layout that it was given.
SCENE(print_questions) {
    const RunningPlanner planner({.contacts = 12});
    // Has to come first, while no page setup has been answered yet.
    gallery::SaveBox([&] { planner.Post(MSG_PAGE_LAYOUT); }, "no_page_setup");

    Printout printout;
    printout.Add(Item::kContactList);
    // The layout is applied between two page setups, so the second is newer than the layout and
    // printing raises the question.
    for (int32 time = 0; time < 2; ++time) {
        driver::AnswerPageSetup();
        planner.Post(MSG_PAGE_SETUP);
        if (time == 0)
            printout.Apply(planner);
    }
    gallery::SaveBox([&] { planner.Post(MSG_PRINT); }, "page_setup_changed");

    // Applying again settles the changed page setup, so the missing template is all that is left
    // to report.
    printout.Apply(planner);
    std::remove(Printout::TemplatePath().c_str());
    gallery::SaveBox([&] { planner.Post(MSG_PRINT); }, "layout_gone");
    WriteFile(Printout::TemplatePath(), "Monthly, with the notes\n");
    gallery::SaveBox([&] { planner.Post(MSG_PRINT); }, "layout_unreadable");

    printout.Apply(planner);
    // The layout is good again, but no file can be created under /proc, so it is the printing
    // itself that fails.
    driver::AnswerPrintToFile("/proc/Planner.pdf");
    gallery::SaveBox([&] { planner.Post(MSG_PRINT); }, "not_printed");
}
