#include "ExchangeUnit.h"
#include "Limit.h"
#include "calendar/views/CalendarCommands.h"
#include "contacts/ContactTable.h"
#include "contacts/ContactsView.h"
#include "contacts/TabListView.h"
#include "finding/FindWindow.h"
#include "finding/FinderView.h"
#include "model/settings/recordlists/SharedEventList.h"
#include "platform/storage/InstalledPrograms.h"
#include "support/TestPaths.h"
#include "support/planner/RunningPlanner.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

namespace {

constexpr int kSmall = 10'000;
constexpr int kLarge = 50'000;
constexpr int kRounds = 4;
/// By then the program has built the windows that it leaves until after its start.
constexpr bigtime_t kTimeToSettle = 2'500'000;

struct Start {
    double seconds = 1e9;
    double exchanges = 0;
    double peakMib = 0;
    double idleShare = 0;
};

/// Commands wait until the file has been read, and this one then waits for the main window.
void WaitUntilListed() {
    BMessage command(MSG_SELECT_CONTACT);
    BMessage reply;
    for (int turn = 0; turn < 3; ++turn)
        BMessenger(kPlannerSignature).SendMessage(&command, &reply);
}

Start MeasureStart(const sample::Content& content) {
    const RunningPlanner servers{RunningPlanner::NotStarted()};
    const int32 records = content.contacts + content.events;
    const std::string path = HomePath("Start");
    if (sample::WriteFile(path, content) != B_OK)
        driver::Fail("cannot write the data file");

    Start best;
    std::optional<ProgramProcess> planner;
    const auto start = [&] {
        planner.emplace("TidewaterPlanner", kPlannerSignature, path);
        WaitUntilListed();
    };
    for (int round = 0; round < kRounds; ++round) {
        planner.reset();
        best.seconds = std::min(best.seconds, Seconds(start, 1));
    }
    snooze(kTimeToSettle);
    best.idleShare = ProcessorShare(planner->Id());
    best.peakMib = PeakMib(planner->Id());
    best.exchanges = best.seconds / ExchangeSeconds(records);
    std::remove(path.c_str());
    return best;
}

template <int Contacts>
const Start& StartWith() {
    static const Start start = MeasureStart({.contacts = Contacts});
    return start;
}

/// The database server's own, from a start of the planner on a file of this many contacts until the
/// backup is in place: the server opens the file, serves every record and copies the file
/// meanwhile.
double ServerPeakMib(int32 contacts) {
    const std::string path = HomePath("Served");
    {
        const RunningPlanner writer{RunningPlanner::NotStarted()};
        if (sample::WriteFile(path, {.contacts = contacts}) != B_OK)
            driver::Fail("cannot write the data file");
    }
    RunningPlanner servers{RunningPlanner::NotStarted()};
    const std::string backup = path + ".backup";
    {
        const ProgramProcess planner("TidewaterPlanner", kPlannerSignature, path);
        WaitUntilListed();
        const auto backedUp = [&] {
            return std::filesystem::exists(backup) && !std::filesystem::exists(backup + ".copying");
        };
        if (!driver::WaitUntil(backedUp))
            driver::Fail("no backup was made");
    }
    const double peak = PeakMib(servers.Server().Id());
    std::filesystem::remove(path);
    std::filesystem::remove(backup);
    return peak;
}

/// A tenth of the events repeat, and fifty of those have done so daily since 2001.
sample::Content BusyCalendar() {
    const auto makeSomeDaily = [](ContactDataLooper& store) {
        for (pimEvent* event : store.events) {
            if (event->Uid() % 200 != 0)
                continue;
            event->SetStartDate(LibDate(1, 1, 2001));
            event->SetRepeatStart(event->StartDate());
            event->SetRepeatCycle("D1 #0");
        }
    };
    return {.events = kSmall, .finish = makeSomeDaily};
}

const Start& StartWithEvents() {
    static const Start start = MeasureStart(BusyCalendar());
    return start;
}

void Command(BWindow* window, uint32 command) {
    driver::Change(window, [&] { window->PostMessage(command); });
}

/// Until the view has been painted, in exchanges of as many records as the calendar has.
double StepInExchanges(uint32 view, uint32 step) {
    const RunningPlanner planner(BusyCalendar());
    driver::PressFunctionKey(B_F2_KEY);
    Command(planner.Window(), view);
    return Seconds([&] { Command(planner.Window(), step); }, 9) / ExchangeSeconds(kSmall);
}

/// The dearer of narrowing the list to one letter and showing everybody again.
double FilterSeconds(ContactWin* window) {
    TabListView* tabs = window->ContactsTab()->FilterTabs();
    const auto narrow = [&] { driver::Change(window, [&] { tabs->Select(1); }); };
    const auto widen = [&] { driver::Change(window, [&] { tabs->Select(0); }); };
    const double narrowing = SecondsAfter(widen, narrow);
    return std::max(narrowing, SecondsAfter(narrow, widen));
}

/// What the process holds now (VmRSS), in MiB.
double HeldMib() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:"))
            return std::stod(line.substr(line.find(':') + 1)) / 1024;
    }
    std::abort();
}

struct FirstSort {
    /// What the process still holds after the first sort of its session, beyond what it held
    /// before.
    double lastingMib = 0;
    double overLaterSort = 0;
};

/// Sorts by last name once, and then again from the order of the file, as `SortSeconds` does. The
/// first of the process, before which it has sorted nothing and opened no collation.
FirstSort MeasureFirstSort() {
    const RunningPlanner planner({.contacts = kLarge});
    ContactTable* table = planner.Window()->Table();
    const auto sort = [=] { table->SetSortKey(table->IndexOfColumn("last")); };
    const auto refill = [=] {
        table->SetSortKey(-1);
        table->ListContacts();
    };
    driver::Change(planner.Window(), refill);
    const double before = HeldMib();
    const double first = Seconds([&] { driver::Change(planner.Window(), sort); }, 1);
    const double lasting = HeldMib() - before;
    // The median of the later sorts, since the first is a single round too.
    std::vector<double> later;
    for (int round = 0; round < 5; ++round)
        later.push_back(SecondsAfter([&] { driver::Change(planner.Window(), refill); },
                                     [&] { driver::Change(planner.Window(), sort); }, 1));
    std::ranges::sort(later);
    return {.lastingMib = lasting, .overLaterSort = first / later[later.size() / 2]};
}

const FirstSort& FirstSortWith50000() {
    static const FirstSort figures = MeasureFirstSort();
    return figures;
}

/// Of rows that have not been sorted before.
double SortSeconds(ContactWin* window) {
    ContactTable* table = window->Table();
    const auto refill = [=] {
        table->SetSortKey(-1);
        table->ListContacts();
    };
    const auto sort = [=] { table->SetSortKey(table->IndexOfColumn("last")); };
    return SecondsAfter([&] { driver::Change(window, refill); },
                        [&] { driver::Change(window, sort); });
}

double SelectAllSeconds(ContactWin* window) {
    return SecondsAfter([&] { driver::Change(window, [&] { window->Table()->DeselectAll(); }); },
                        [&] { Command(window, MSG_SELECT_ALL); });
}

/// Lists the contacts who live in a city with this letter in its name.
double FindSeconds(const RunningPlanner& planner, const char* letter) {
    planner.Post(MSG_FIND);
    BWindow* window = driver::WaitForWindow("Find");
    TableListView* criteria = driver::Get<FinderView>(window, "contacts")->Criteria();
    driver::Change(window, [&] {
        auto* row = new TableListItem(1, criteria);
        criteria->AddItem(row);
        for (int32 column = 0; const char* text : {"Include", "city", "that contains", letter})
            row->SetString(column++, text);
    });
    return Seconds([&] { Command(window, MSG_FIND_RUN); });
}

double FinderKeySeconds(const RunningPlanner& planner, const char* letter) {
    planner.Post(MSG_QUICK_CONTACT_FIND);
    return SecondsAfter([] { driver::PressKey(B_BACKSPACE); }, [&] { driver::Type(letter); });
}

/// The quickest of marking and unmarking, twice each: a round waits for the disk, which other work
/// on the machine may hold up.
double MarkAllSeconds(const RunningPlanner& planner) {
    double quickest = 1e9;
    for (int round = 0; round < 2; ++round) {
        quickest = std::min(quickest, Seconds([&] { planner.Post(MSG_MARK_CONTACTS); }, 1));
        quickest = std::min(quickest, Seconds([&] { planner.Post(MSG_UNMARK_CONTACTS); }, 1));
    }
    return quickest;
}

/// Each in exchanges of as many records as the file has.
struct Actions {
    double filter;
    double sort;
    double selectAll;
    double find;
    double finderKey;
    double markAll;
};

Actions MeasureActions() {
    const RunningPlanner planner({.contacts = kLarge});
    Actions seconds{.filter = FilterSeconds(planner.Window()),
                    .sort = SortSeconds(planner.Window()),
                    .selectAll = SelectAllSeconds(planner.Window()),
                    .find = FindSeconds(planner, "l"),
                    .finderKey = FinderKeySeconds(planner, "m"),
                    .markAll = MarkAllSeconds(planner)};
    const double unit = ExchangeSeconds(kLarge);
    for (double* figure : {&seconds.filter, &seconds.sort, &seconds.selectAll, &seconds.find,
                           &seconds.finderKey, &seconds.markAll})
        *figure /= unit;
    return seconds;
}

const Actions& Costs() {
    static const Actions costs = MeasureActions();
    return costs;
}

} // namespace

LIMIT(start_with_10000_in_exchanges, 0.6) {
    return StartWith<kSmall>().exchanges;
}

LIMIT(start_with_50000_in_exchanges, 0.35) {
    return StartWith<kLarge>().exchanges;
}

LIMIT(peak_mib_with_10000, 70 + 5.0 * kSmall / 1024) {
    return StartWith<kSmall>().peakMib;
}

LIMIT(peak_mib_with_50000, 120) {
    return StartWith<kLarge>().peakMib;
}

// Half of the 98 MiB that the server took before it kept only a few of the pages that it read.
LIMIT(server_peak_mib_serving_50000, 49) {
    return ServerPeakMib(kLarge);
}

LIMIT(idle_planner_share_of_a_processor, 0.001) {
    return StartWith<kSmall>().idleShare;
}

// The sort's own memory goes back to the system. What stays is the user's collation, which the
// first sort opens, and for which the heap grows by a large page.
LIMIT(first_sort_lasting_mib_with_50000, 2.5) {
    return FirstSortWith50000().lastingMib;
}

// Beyond a later sort, the first opens the user's collation, whose data the start has had read
// from the disk, so that it waits for none.
LIMIT(first_sort_over_a_later_one, 2) {
    return FirstSortWith50000().overLaterSort;
}

// The actions were first held to shares of a start with 50,000, when that start took 0.58 of its
// exchanges; they keep those bounds in exchanges, so that a quicker start does not tighten them.
constexpr double kActionStart = 0.58;

LIMIT(filter_tab_in_exchanges, 0.1 * kActionStart) {
    return Costs().filter;
}

LIMIT(sort_in_exchanges, 0.1 * kActionStart) {
    return Costs().sort;
}

LIMIT(select_all_in_exchanges, 0.1 * kActionStart) {
    return Costs().selectAll;
}

LIMIT(find_in_exchanges, 0.1 * kActionStart) {
    return Costs().find;
}

LIMIT(finder_key_in_exchanges, 0.1 * kActionStart) {
    return Costs().finderKey;
}

// The find window and the quick finder are open, and follow every contact.
LIMIT(mark_all_in_exchanges, 2 * kActionStart) {
    return Costs().markAll;
}

LIMIT(start_with_10000_events_in_exchanges, 2) {
    return StartWithEvents().exchanges;
}

// Likewise, from shares of a start with the busy calendar that took 0.64 of its exchanges.
constexpr double kStepStart = 0.64;

LIMIT(month_step_in_exchanges, 0.05 * kStepStart) {
    return StepInExchanges(MSG_SHOW_MONTH_VIEW, MSG_NEXT_MONTH);
}

LIMIT(week_step_in_exchanges, 0.05 * kStepStart) {
    return StepInExchanges(MSG_SHOW_WEEK_VIEW, MSG_NEXT_WEEK);
}

LIMIT(day_step_in_exchanges, 0.05 * kStepStart) {
    return StepInExchanges(MSG_SHOW_DAY_VIEW, MSG_NEXT_DAY);
}
