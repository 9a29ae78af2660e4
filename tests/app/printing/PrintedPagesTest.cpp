/*
 * Checks what stands on the printed pages, item by item: months, weeks, days, banners, contact
 * tables and cells, and to-do lists. The helpers fill the store through the planner's finish hook
 * with records that must show and others that must not. A Printout then prints them, and Matches
 * picks the words of interest from the text of the sheets in reading order. Most expectations are
 * therefore whole lists, in which a record that is missing, repeated or out of place makes the
 * difference.
 */
#include "PrintedText.h"

#include "contacts/ContactTable.h"
#include "model/settings/calendar/SharedDailyCalendarData.h"
#include "model/settings/defaults/SharedContactData.h"
#include "model/settings/formats/SharedDateData.h"
#include "model/settings/formats/SharedTimeData.h"
#include "model/settings/recordlists/SharedContactList.h"
#include "model/settings/recordlists/SharedEventList.h"
#include "platform/interface/BPrintJob.h"
#include "platform/storage/FileContents.h"
#include "printing/pages/PagePrintWindow.h"

#include <algorithm>

using namespace page_template;

namespace {

const LibDate kMidweek(14, 3, 2001);
constexpr char kMonthTitle[] = "[A-Z][a-z]{2} 2001";

// The event is returned so that callers can change what sets it apart. Its date is also the start
// of its repeat, and its times appear on the pages as "2:30 3:00".
pimEvent* AddEvent(ContactDataLooper& store, const std::string& title, const LibDate& date,
                   pimEventType type = kEventAppointment) {
    pimEvent* event = store.events.Create();
    event->SetType(type);
    event->SetTitle(title.c_str());
    event->SetStartDate(date);
    event->SetRepeatStart(date);
    event->SetStartTime(14, 30, 0);
    event->SetEndTime(15, 0, 0);
    return event;
}

void AddAgenda(ContactDataLooper& store) {
    AddEvent(store, "Dentist", kMidweek);
    AddEvent(store, "Trip", LibDate(24, 2, 2001))->SetNumberOfDays(2);
    AddEvent(store, "Choir", LibDate(6, 1, 2001))->SetRepeatCycle("W1 SA #0");
    // An interval of zero days never gets past its first date. No expectation names this event:
    // printing just has to come to an end with it in the store.
    AddEvent(store, "Stuck", LibDate(1, 1, 2001))->SetRepeatCycle("D0 #0");
    AddEvent(store, "Chore", kMidweek, kEventToDo);
    AddEvent(store, "Gone", kMidweek)->SetFlags(pimObject::kDeleted);
    // The title is too long for a cell of the month, and its letters take two bytes each, so that
    // a cut in the middle of one would show.
    AddEvent(store, "Ééééééééééééééééééééééééééééééééé", kMidweek + 7);
    for (const std::string& title : Numbered("Talk", 1, 30))
        AddEvent(store, title, kMidweek + 4);
}

/// Every third is marked, and the last of the 101 is deleted.
void AddPeople(ContactDataLooper& store) {
    for (int number = 1; number <= 101; ++number) {
        pimContact* contact = store.contacts.Create();
        contact->Name().SetFirst(Numbered("First", number, number)[0].c_str());
        contact->Name().SetMiddle(Numbered("Middle", number, number)[0].c_str());
        contact->Name().SetLast(Numbered("Last", number, number)[0].c_str());
        contact->Name().SetSuffix("Hidden");
        // Contacts 1, 4, 7 and so on up to 100 are marked, which makes 34.
        contact->SetMarked(number % 3 == 1);
        contact->SetFlags(number == 101 ? pimObject::kDeleted : 0);
    }
    // The second contact, Middle102 Last102, is the one that the owner tag has to print.
    store.contactDefaults.Defaults().SetOwner(2);
}

} // namespace

TEST(PrintedPages, QuarterSizeMonthsFollowEachOtherAndReverseOnEvenPages) {
    const RunningPlanner planner({.finish = AddPeople});
    GoToDate(planner, LibDate(15, 3, 2001));
    Printout printout = Printout(kQuarterWidth, kQuarterHeight).Add(Item::kMonthly);
    // The tag stands here twice to show that each occurrence is replaced: page 3 gives L33.
    printout.layout.SetString(kFooterTexts.left, "L«page»«page»");
    printout.layout.SetString(kFooterTexts.right, "R«page»");

    Texts sheets = printout.Print(planner);
    EXPECT_EQ(sheets.size(), 1u);
    EXPECT_EQ(Matches(sheets, kMonthTitle),
              (Texts{"Mar 2001", "Apr 2001", "May 2001", "Jun 2001"}));
    EXPECT_EQ(Matches(sheets, "[LR]\\d+"),
              (Texts{"L11", "R1", "L22", "R2", "L33", "R3", "L44", "R4"}));

    // Pages 2 and 4 now have their right footer on the left, so the top row reads L11 R1 R2 L22.
    printout.layout.SetBool(kFlip, true);
    EXPECT_EQ(Matches(printout.Print(planner), "[LR]\\d+"),
              (Texts{"L11", "R1", "R2", "L22", "L33", "R3", "R4", "L44"}));

    // The tags keep their own forms, whatever the user chose.
    planner.Locked([&] {
        planner->date.Format().SetFormat("Y M D");
        planner->time.Format().Set24Clock(true);
    });
    Printout tags;
    tags.layout.SetString(kHeaderTexts.middle, "«owner», «date», «time»");
    tags.layout.SetString(kFooterTexts.left, kFileTag);
    sheets = tags.Print(planner);
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_EQ(Matches(sheets, "Middle102 Last102.*, \\d+ \\w{3} \\d{4}, \\d+:\\d\\d [AP]M").size(),
              1u);
    EXPECT_NE(sheets[0].find(planner.Path()), std::string::npos);
}

TEST(PrintedPages, CalendarsListTheEventsOfTheirDays) {
    const RunningPlanner planner({.finish = AddAgenda});
    GoToDate(planner, kMidweek);

    const Texts month = Printout().Add(Item::kMonthly).Print(planner);
    EXPECT_EQ(Matches(month, "Dentist|Chore|Gone"), Texts{"Dentist"});
    // Trip covers 24 to 26 February, so two of its days are in the grid. The six Saturdays for
    // Choir run from 3 March to 7 April.
    EXPECT_EQ(Matches(month, "Trip").size(), 2u) << "the grid begins on 25 February";
    EXPECT_EQ(Matches(month, "Choir").size(), 6u);
    // Only 13 of the 30 talks fit into the cell of the 18th, and the dots after its number stand
    // for the rest.
    EXPECT_EQ(Matches(month, "Talk\\d+"), Numbered("Talk", 1, 13));
    EXPECT_EQ(Matches(month, "18 \\.\\.\\.").size(), 1u);
    EXPECT_EQ(Matches(month, "É(é){5,20}\\.\\.\\.").size(), 1u);

    const Texts week = Printout().Add(Item::kWeekly).Print(planner);
    // The text is read line by line across two columns, Monday to Wednesday on the left and
    // Thursday to Sunday on the right, which is why the days alternate.
    EXPECT_EQ(Matches(week, "\\w{3}, \\d+"),
              (Texts{"Mon, 12", "Thu, 15", "Tue, 13", "Fri, 16", "Wed, 14", "Sat, 17", "Sun, 18"}));
    EXPECT_EQ(Matches(week, "2:30 3:00 (Dentist|Choir|Chore|Gone)"),
              (Texts{"2:30 3:00 Dentist", "2:30 3:00 Choir"}));
    EXPECT_EQ(Matches(week, "18 Mar 2001\\s+\\.\\.\\.").size(), 1u);

    const Texts days = Printout(kQuarterWidth).Add(Item::kDaily).Print(planner);
    // Two quarter-wide days stand side by side, so both headings are read before the event of the
    // first.
    EXPECT_EQ(Matches(days, "\\w{3}, \\d+|Dentist"), (Texts{"Wed, 14", "Thu, 15", "Dentist"}));
}

TEST(PrintedPages, ADayShowsTheUsersZonesOverItsWholeHeight) {
    const RunningPlanner planner({.finish = [](ContactDataLooper& store) {
        DailyZoneParameters& zones = store.daily.Zones();
        // With only zone 0 left, reaching to 3 o'clock in rows of 60 minutes, the page has three
        // labels. Midnight gets none.
        for (int32 zone = 0; zone < DailyZoneParameters::kCount; ++zone)
            zones.SetShow(zone, zone == 0);
        zones.SetTime(0, 3);
        zones.SetResolution(0, 60);
    }});
    EXPECT_EQ(Matches(Printout().Add(Item::kDaily).Print(planner), "\\d+:\\d\\d .M"),
              (Texts{"1:00 AM", "2:00 AM", "3:00 AM"}));
}

TEST(PrintedPages, BannersBeginAgainOrGoOn) {
    const RunningPlanner planner;
    GoToDate(planner, kMidweek);
    const auto months = [&](bool reset) {
        const auto properties = [=](LibMessage& item) { item.SetBool("page_banner_reset", reset); };
        Printout printout(kQuarterWidth, 1.5f);
        printout.layout.SetFloat(kVerticalSeparation, 10);
        return Matches(printout.Add(Item::kBanner, {}, properties).Print(planner), kMonthTitle);
    };
    // Four banners are printed either way. With the reset, March follows April again; without it
    // the months go on to June.
    EXPECT_EQ(months(true), (Texts{"Mar 2001", "Apr 2001", "Mar 2001", "Apr 2001"}));
    EXPECT_EQ(months(false), (Texts{"Mar 2001", "Apr 2001", "May 2001", "Jun 2001"}));
}

TEST(PrintedPages, AWideTablePrintsBlockByBlockInScreenOrder) {
    const RunningPlanner planner({.finish = AddPeople});
    driver::Change(planner.Window(), [&] {
        ContactTable* table = planner.Window()->Table();
        for (TableColumn* column : table->DisplayColumns())
            column->SetShown(false);
        // The page is 7.5 * 72 = 540 points wide, and no two of these columns fit into that
        // together, so each one becomes a block of its own.
        for (const auto& [name, width] :
             {std::pair{"first", 300}, {"middle", 900}, {"last", 300}}) {
            table->ColumnAt(name)->SetShown(true);
            table->ColumnAt(name)->SetWidth(width);
        }
        table->SetSortKey(table->IndexOfColumn("last"));
        table->SetSortMode(table->IndexOfColumn("last"), TABLE_SORT_DESCENDING);
        table->SortItems();
    });

    font_height height;
    BFont font;
    font.SetSize(8);
    font.GetHeight(&height);
    // The half row on top of the forty keeps small differences in rounding from adding or losing a
    // row.
    const float fortyRows = 2 + 15 + 40.5f * (height.ascent + height.descent + 3);
    const Texts sheets = Printout(7.5f, fortyRows / 72).Add(Item::kContactList).Print(planner);

    ASSERT_EQ(sheets.size(), 9u);
    const char* stems[] = {"First", "Middle", "Last"};
    for (int sheet = 0; sheet < 9; ++sheet) {
        // The 100 contacts take three sheets for each column, with 40, 40 and 20 rows. The tops
        // are 100, 60 and 20, so the third sheet runs from First120 down to First101. The column
        // title is added last and comes first once the list is reversed.
        const int top = 100 - sheet % 3 * 40;
        Texts expected = Numbered(stems[sheet / 3], std::max(1, top - 39), top);
        expected.push_back(stems[sheet / 3]);
        std::ranges::reverse(expected);
        EXPECT_EQ(Matches(sheets[sheet], "\\w+"), expected) << sheet;
    }
}

// The boxes are lines, which leave no text to look for.
TEST(PrintedPages, AMarkShowsInATable) {
    const auto pictureOf = [](bool marked) {
        const RunningPlanner planner({.finish = [marked](ContactDataLooper& store) {
            store.contacts.Create()->SetMarked(marked);
        }});
        Printout().Add(Item::kContactList).Print(planner);
        driver::SavePdfPage(Printout::PdfPath(), 1, HomePath("sheet.png"));
        std::string picture;
        EXPECT_EQ(LoadFile(HomePath("sheet.png").c_str(), &picture), B_OK);
        return picture;
    };
    // A failing EXPECT_NE would print both pictures byte by byte into the log.
    EXPECT_TRUE(pictureOf(true) != pictureOf(false));
}

TEST(PrintedPages, ToDosGoOnWithoutGapOrRepeat) {
    const RunningPlanner planner({.finish = [](ContactDataLooper& store) {
        int number = 0;
        for (const std::string& title : Numbered("Job", 1, 150)) {
            // The names of these two match the pattern used below, so either of them would spoil
            // the list if it were printed.
            AddEvent(store, "Job0", kMidweek);
            AddEvent(store, "Job1", kMidweek, kEventToDo)->SetFlags(pimObject::kDeleted);
            // Odd numbers are open and even ones completed. The first run therefore expects
            // Job101, Job103 and so on to Job249, and the second all 150.
            AddEvent(store, title, kMidweek, kEventToDo)
                ->SetStatus(++number % 2 ? kStatusNeedsAction : kStatusCompleted);
        }
    }});
    const Texts open = Printout().Add(Item::kTodo).Print(planner);
    EXPECT_EQ(open.size(), 2u);
    EXPECT_EQ(Matches(open, "Job\\d+"), Numbered("Job", 1, 150, 2));

    const auto completed = [](LibMessage& item) { item.SetBool("page_todo_show_complete", true); };
    EXPECT_EQ(Matches(Printout().Add(Item::kTodo, {}, completed).Print(planner), "Job\\d+"),
              Numbered("Job", 1, 150));
}

TEST(PrintedPages, ContactCellsTakeOneContactEach) {
    const RunningPlanner planner({.finish = AddPeople});
    const auto print = [&](int32 format, bool markedOnly) {
        const auto properties = [=](LibMessage& item) {
            item.SetInt32("page_contact_format", format);
            item.SetBool("page_contact_marked", markedOnly);
        };
        return Printout(2, 1).Add(Item::kContact, {}, properties).Print(planner);
    };
    constexpr int32 kNameList = 3;
    EXPECT_EQ(Matches(print(kNameList, false), "Last\\d+"), Numbered("Last", 1, 100));
    EXPECT_EQ(Matches(print(kNameList, true), "Last\\d+"), Numbered("Last", 1, 100, 3));
    // A format that is none of the known ones leaves the sheets without text, but the job still
    // ends, after four of them.
    EXPECT_EQ(print(-1, false), Texts(4));
}

TEST(PrintedPages, AMissingTablePrintsNoRows) {
    const RunningPlanner planner;
    BMessage settings;
    for (const char* rect : {"paper_rect", "printable_rect"})
        settings.AddRect(rect, BRect(0, 0, 612, 792));
    Printout printout = Printout().Add(Item::kEventList);
    // The window is made directly here, since the null pointers stand where the tables would be
    // handed in. The page is still counted, and Print returns false.
    PagePrintWindow window(planner.Context(), &settings, &printout.layout, nullptr, nullptr);
    window.Start(kMidweek, "", "");
    BPrintJob job("test");
    int32 pages = 0;
    EXPECT_FALSE(window.Print(job, false, pages));
    EXPECT_EQ(pages, 1);
}
