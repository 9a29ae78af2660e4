#include "PrintedText.h"

#include "model/settings/defaults/SharedContactData.h"
#include "model/settings/formats/SharedContactFormatData.h"
#include "model/settings/recordlists/SharedContactList.h"
#include "model/settings/recordlists/SharedEventList.h"
#include "printing/content/PageContactItem.h"
#include "support/Difference.h"

#include <cstdlib>
#include <tuple>

using namespace page_template;

namespace {

const LibDate kMidweek(14, 3, 2001);

pimEvent* AddEvent(ContactDataLooper& store, const std::string& title, const LibDate& date,
                   int32 hour, pimEventType type = kEventAppointment) {
    pimEvent* event = store.events.Create();
    event->SetType(type);
    event->SetTitle(title.c_str());
    event->SetStartDate(date);
    event->SetRepeatStart(date);
    event->SetStartTime(hour, 30, 0);
    event->SetEndTime(hour + 1, 0, 0);
    return event;
}

/// Four people, the second marked and the owner, and a few events around the middle of March. The
/// Saturday holds more than any calendar has room for, and the Sunday a deleted event.
void AddRecords(ContactDataLooper& store) {
    store.contactDefaults.Defaults().SetOwner(2);
    for (pimContact* contact : store.contacts)
        contact->SetMarked(contact->Uid() == 2);
    store.contactFormats.Formats().Clear();
    store.contactFormats.Formats().Add("Label", "«first» «last»\n«email»", false);
    // Blanks at the ends of lines, and an empty line, in a block too tall for its cell.
    store.contactFormats.Formats().Add("Tall", "«first»   \n\n«last»\n«email»\nEnd", false);
    AddEvent(store, "Dentist", kMidweek, 9);
    AddEvent(store, "Budget meeting", kMidweek, 14);
    AddEvent(store, "Site visit", kMidweek + 1, 11, kEventCall);
    pimEvent* holiday = AddEvent(store, "Harbour Day", kMidweek + 3, 0, kEventHoliday);
    holiday->SetStartTime(0, 0, 0);
    holiday->SetEndTime(23, 59, 0);
    for (int32 race = 1; race <= 14; ++race)
        AddEvent(store, "Race " + std::to_string(race), kMidweek + 3, 8);
    AddEvent(store, "Gone", kMidweek + 4, 9)->SetFlags(pimObject::kDeleted);
    AddEvent(store, "Send the invoices", kMidweek, 10, kEventToDo);
    AddEvent(store, "Renew the passport", kMidweek + 2, 10, kEventToDo)
        ->SetStatus(kStatusCompleted);
    AddEvent(store, "Collect the framed prints from the shop by the harbour before it closes",
             kMidweek + 2, 11, kEventToDo);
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

/// Each way of aligning a contact, in cells with a border, four pages to the sheet. The last row
/// takes only marked people.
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
            item.SetBool("page_contact_marked", row == 2);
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

/// A banner over a day without its scale, to-dos and notes without lines, in fonts of the
/// layout's own, quarter pages flipped on even ones.
Printout Organizer() {
    Printout organizer(kQuarterWidth, kQuarterHeight);
    organizer.layout.SetBool(kFlip, true);
    organizer.layout.SetBool(kShaded, false);
    organizer.guides = {.horizontal = {0.12f, 0.7f, 1, 1, 1}, .vertical = {0.5f, 1, 1, 1, 1}};
    for (const auto& [keys, family, style, size] :
         {std::tuple{kTitleFont, "Liberation Serif", "Bold", 12.0f},
          {kFieldsFont, "Liberation Sans", "Italic", 7.0f},
          {kHeaderFont, "Liberation Mono", "Regular", 9.0f}}) {
        organizer.layout.SetString(keys.family, family);
        organizer.layout.SetString(keys.style, style);
        organizer.layout.SetFloat(keys.size, size);
    }
    organizer.Add(Item::kBanner, {0, 1});
    organizer.Add(Item::kNotes, {2, 3, 1},
                  [](LibMessage& item) { item.SetBool("page_note_show_lines", false); });
    organizer.Add(Item::kTodo, {1, 2, 1},
                  [](LibMessage& item) { item.SetBool("page_todo_show_complete", true); });
    organizer.Add(Item::kDaily, {1, 3, 0, 1},
                  [](LibMessage& item) { item.SetBool("page_daily_show_scale", false); });
    return Framed(organizer);
}

/// Five lines in cells that hold three: at the bottom and centred, then in the middle and on the
/// right.
Printout TallLabels() {
    using Contact = PageContactItem;
    Printout labels(kQuarterWidth, kQuarterHeight);
    labels.guides.horizontal = {0.1f, 0.2f, 1, 1, 1};
    const std::pair<int32, int32> kAlignments[] = {{Contact::kAlignBottom, Contact::kAlignCenter},
                                                   {Contact::kAlignMiddle, Contact::kAlignRight}};
    for (int32 row = 0; row < 2; ++row) {
        labels.Add(Item::kContact, {row, row + 1}, [&](LibMessage& item) {
            item.SetInt32("page_contact_format", 1);
            item.SetInt32("page_contact_vert_align", kAlignments[row].first);
            item.SetInt32("page_contact_horz_align", kAlignments[row].second);
        });
    }
    return labels;
}

/// The calendars and the to-dos without shading, four to a page.
Printout Unshaded() {
    Printout plain;
    plain.layout.SetBool(kShaded, false);
    plain.guides = {.horizontal = {0.5f, 1, 1, 1, 1}, .vertical = {0.5f, 1, 1, 1, 1}};
    plain.Add(Item::kMonthly, {0, 1, 0, 1}).Add(Item::kWeekly, {0, 1, 1});
    plain.Add(Item::kDaily, {1, 2, 0, 1}).Add(Item::kTodo, {1, 2, 1});
    return Framed(plain);
}

/// Cells too small for what they hold: a to-do list and a note pad without room for a line, and a
/// banner narrower than a month.
Printout Cramped() {
    Printout cramped;
    cramped.guides = {.horizontal = {0.03f, 1, 1, 1, 1}, .vertical = {0.15f, 1, 1, 1, 1}};
    cramped.Add(Item::kTodo, {0, 1, 0, 1}).Add(Item::kNotes, {0, 1, 1});
    cramped.Add(Item::kBanner, {1, 6, 0, 1}).Add(Item::kNotes, {1, 6, 1});
    return Framed(cramped);
}

struct PageKind {
    const char* name;
    std::function<Printout()> printout;
    /// Where the calendars begin.
    LibDate start = kMidweek;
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
    {"tall-labels", TallLabels},
    {"unshaded", Unshaded},
    {"cramped", Cramped},
    // Four rows of its own days, then two of March.
    {"february", [] { return WholePage(Item::kMonthly); }, LibDate(1, 2, 2015)},
};

/// With TIDEWATER_WRITE_EXPECTED set, as `scripts/describe pages` runs it, the expected files are
/// written anew from what the pages draw now, to be reviewed like code.
TEST(PageDrawing, EachPageKindDrawsWhatIsKeptBesideIt) {
    const bool writing = std::getenv("TIDEWATER_WRITE_EXPECTED") != nullptr;
    const RunningPlanner planner({.contacts = 4, .finish = AddRecords});
    LibDate shown;
    for (const auto& [name, make, start] : kPageKinds) {
        if (start != shown)
            GoToDate(planner, shown = start);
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
