#include "PrintedText.h"

#include "model/settings/SharedContactData.h"
#include "model/settings/SharedContactFormatData.h"
#include "model/settings/SharedContactList.h"
#include "model/settings/SharedEventList.h"
#include "printing/content/PageContactItem.h"
#include "support/Difference.h"

#include <cstdlib>

using namespace page_template;

namespace {

const LibDate kMidweek(14, 3, 2001);

void AddEvent(ContactDataLooper& store, const char* title, const LibDate& date, int32 hour,
              pimEventType type = kEventAppointment) {
    pimEvent* event = store.events.Create();
    event->SetType(type);
    event->SetTitle(title);
    event->SetStartDate(date);
    event->SetRepeatStart(date);
    event->SetStartTime(hour, 30, 0);
    event->SetEndTime(hour + 1, 0, 0);
}

/// Four people, the second marked and the owner, and a few events around the middle of March.
void AddRecords(ContactDataLooper& store) {
    store.contactDefaults.Defaults().SetOwner(2);
    for (pimContact* contact : store.contacts)
        contact->SetMarked(contact->Uid() == 2);
    store.contactFormats.Formats().Clear();
    store.contactFormats.Formats().Add("Label", "«first» «last»\n«email»", false);
    AddEvent(store, "Dentist", kMidweek, 9);
    AddEvent(store, "Budget meeting", kMidweek, 14);
    AddEvent(store, "Site visit", kMidweek + 1, 11, kEventCall);
    AddEvent(store, "Harbour Day", kMidweek + 3, 0, kEventHoliday);
    AddEvent(store, "Send the invoices", kMidweek, 10, kEventToDo);
    AddEvent(store, "Renew the passport", kMidweek + 2, 10, kEventToDo);
}

/// Header and footer texts that do not change with the day or the folder of the run.
Printout Framed(Printout printout) {
    printout.layout.SetString(kHeaderTexts.left, "Left «page»");
    printout.layout.SetString(kHeaderTexts.right, kOwnerTag);
    printout.layout.SetString(kFooterTexts.middle, kPageTag);
    return printout;
}

Printout WholePage(int32 kind, const std::function<void(LibMessage&)>& properties = nullptr) {
    return Framed(Printout().Add(kind, {}, properties));
}

/// Each way of aligning a contact, in cells with a border, four pages to the sheet.
Printout Labels() {
    using Contact = PageContactItem;
    constexpr int32 kDown[] = {Contact::kAlignTop, Contact::kAlignMiddle, Contact::kAlignBottom};
    constexpr int32 kAcross[] = {Contact::kAlignLeft, Contact::kAlignCenter, Contact::kAlignRight};
    Printout labels(kQuarterWidth, kQuarterHeight);
    labels.layout.SetBool(kBorder, true);
    labels.guides.horizontal = {0.33f, 0.67f, 1, 1, 1};
    for (int32 row = 0; row < 3; ++row) {
        labels.Add(Item::kContact, {row, row + 1}, [&](LibMessage& item) {
            item.SetInt32("page_contact_format", 0);
            item.SetInt32("page_contact_vert_align", kDown[row]);
            item.SetInt32("page_contact_horz_align", kAcross[row]);
        });
    }
    return labels;
}

/// A strip of months, one to the sheet.
Printout Banner() {
    Printout banner(kQuarterWidth, 1.5f);
    banner.layout.SetFloat(kVerticalSeparation, 10);
    return banner.Add(Item::kBanner);
}

/// A banner over a day without its scale, to-dos and notes, quarter pages flipped on even ones.
Printout Organizer() {
    Printout organizer(kQuarterWidth, kQuarterHeight);
    organizer.layout.SetBool(kFlip, true);
    organizer.layout.SetBool(kShaded, false);
    organizer.guides = {.horizontal = {0.12f, 0.7f, 1, 1, 1}, .vertical = {0.5f, 1, 1, 1, 1}};
    organizer.Add(Item::kBanner, {0, 1}).Add(Item::kNotes, {2, 3, 1});
    organizer.Add(Item::kTodo, {1, 2, 1},
                  [](LibMessage& item) { item.SetBool("page_todo_show_complete", true); });
    organizer.Add(Item::kDaily, {1, 3, 0, 1},
                  [](LibMessage& item) { item.SetBool("page_daily_show_scale", false); });
    return Framed(organizer);
}

struct PageKind {
    const char* name;
    std::function<Printout()> printout;
};

const PageKind kPageKinds[] = {
    {"monthly", [] { return WholePage(Item::kMonthly); }},
    {"weekly", [] { return WholePage(Item::kWeekly); }},
    {"daily", [] { return WholePage(Item::kDaily); }},
    {"event-list", [] { return WholePage(Item::kEventList); }},
    {"contact-list", [] { return WholePage(Item::kContactList); }},
    {"todo", [] { return WholePage(Item::kTodo); }},
    {"notes", [] { return WholePage(Item::kNotes); }},
    {"banner", Banner},
    {"labels", Labels},
    {"organizer", Organizer},
};

/// With TIDEWATER_WRITE_EXPECTED set, as `scripts/describe pages` runs it, the expected files are
/// written anew from what the pages draw now, to be reviewed like code.
TEST(PageDrawing, EachPageKindDrawsWhatIsKeptBesideIt) {
    const bool writing = std::getenv("TIDEWATER_WRITE_EXPECTED") != nullptr;
    const RunningPlanner planner({.contacts = 4, .finish = AddRecords});
    GoToDate(planner, kMidweek);
    for (const auto& [name, make] : kPageKinds) {
        driver::PrintedSheets printed;
        make().Print(planner, 1, 1);
        const std::vector<std::string> sheets = printed.Sheets();
        ASSERT_EQ(sheets.size(), 1u) << name;
        const std::string expected =
            SourcePath(std::string("tests/app/printing/data/") + name + ".expected");
        if (writing)
            WriteFile(expected, sheets[0]);
        else if (const std::string difference = LineDifference(ReadFile(expected), sheets[0]);
                 !difference.empty())
            ADD_FAILURE() << "The printed page " << name << " differs from " << expected
                          << " (- kept there, + printed now):\n"
                          << difference;
    }
}

} // namespace
