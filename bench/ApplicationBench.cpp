#include "ExchangeUnit.h"
#include "Limit.h"
#include "app/contacts/ContactTable.h"
#include "app/contacts/ContactsView.h"
#include "app/contacts/TabListView.h"
#include "model/Commands.h"
#include "model/settings/SharedEventList.h"
#include "platform/storage/InstalledPrograms.h"
#include "services/find/FindWindow.h"
#include "services/find/FinderView.h"
#include "support/RealDesktop.h"
#include "support/TestPaths.h"
#include "support/planner/RunningPlanner.h"

namespace {

constexpr int kSmall = 10'000;
constexpr int kLarge = 50'000;
constexpr int kRounds = 3;

struct Start {
    double seconds = 1e9;
    double peakKib = 0;
};

/// Commands wait until the file has been read, and this one then waits for the main window.
void WaitUntilListed() {
    BMessage command(MSG_SELECT_CONTACT);
    BMessage reply;
    for (int turn = 0; turn < 3; ++turn)
        BMessenger(kPlannerSignature).SendMessage(&command, &reply);
}

double PeakKib(pid_t process) {
    const std::string status = Output("grep VmHWM /proc/" + std::to_string(process) + "/status");
    return std::stod(status.substr(status.find(':') + 1));
}

Start MeasureStart(const sample::Content& content) {
    const RunningPlanner servers{RunningPlanner::NotStarted()};
    const std::string path = HomePath("Contacts " + std::to_string(content.contacts));
    if (sample::WriteFile(path, content) != B_OK)
        driver::Fail("cannot write the data file");

    Start best;
    for (int round = 0; round < kRounds; ++round) {
        std::optional<ProgramProcess> planner;
        const auto start = [&] {
            planner.emplace("TidewaterPlanner", kPlannerSignature, path);
            WaitUntilListed();
        };
        best.seconds = std::min(best.seconds, Seconds(start, 1));
        best.peakKib = std::max(best.peakKib, PeakKib(planner->Id()));
    }
    return best;
}

template <int Contacts>
const Start& StartWith() {
    static const Start start = MeasureStart({.contacts = Contacts});
    return start;
}

void RepeatSomeDailySince2001(ContactDataLooper& store) {
    for (uint32 uid = 1; pimEvent* event = store.events.FindByUid(uid, false); uid += 200) {
        event->SetDate(LibDate(1, 1, 2001), 0);
        event->SetRepeatStart(event->StartDate());
        event->SetRepeatCycle("D1 #0");
    }
}

/// Each as a share of the start.
struct Actions {
    double filter;
    double sort;
    double selectAll;
    double markAll;
    double find;
    double finderKey;
};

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
    return Seconds([&] { driver::Change(window, [&] { window->PostMessage(MSG_FIND_RUN); }); });
}

double FinderKeySeconds(const RunningPlanner& planner, const char* letter) {
    planner.Post(MSG_QUICK_CONTACT_FIND);
    return Seconds([&] { driver::Type(letter); }, 1);
}

Actions MeasureActions() {
    const double start = StartWith<kLarge>().seconds;
    const RunningPlanner planner({.contacts = kLarge});
    ContactWin* window = planner.Window();
    const auto cost = [&](const std::function<void()>& action) {
        return Seconds([&] { driver::Change(window, action); }, 1) / start;
    };

    Actions costs;
    TabListView* tabs = window->ContactsTab()->FilterTabs();
    const double narrowing = cost([&] { tabs->Select(1); });
    costs.filter = std::max(narrowing, cost([&] { tabs->Select(0); }));
    costs.sort =
        cost([&] { window->Table()->SetSortKey(window->Table()->IndexOfColumn("first")); });
    costs.selectAll = cost([&] { window->PostMessage(MSG_SELECT_ALL); });
    costs.find = FindSeconds(planner, "l") / start;
    costs.finderKey = FinderKeySeconds(planner, "m") / start;
    costs.markAll = Seconds([&] { planner.Post(MSG_MARK_CONTACTS); }, 1) / start;
    return costs;
}

const Actions& Costs() {
    static const Actions costs = MeasureActions();
    return costs;
}

} // namespace

LIMIT(start_with_10000_in_exchanges, 1.5) {
    return StartWith<kSmall>().seconds / ExchangeSeconds(kSmall);
}

LIMIT(start_with_50000_in_exchanges, 1) {
    return StartWith<kLarge>().seconds / ExchangeSeconds(kLarge);
}

LIMIT(start_with_10000_events_in_exchanges, 2) {
    const Start start = MeasureStart({.events = kSmall, .finish = RepeatSomeDailySince2001});
    return start.seconds / ExchangeSeconds(kSmall);
}

LIMIT(peak_mib_with_10000, 70 + 5.0 * kSmall / 1024) {
    return StartWith<kSmall>().peakKib / 1024;
}

LIMIT(peak_mib_with_50000, 70 + 5.0 * kLarge / 1024) {
    return StartWith<kLarge>().peakKib / 1024;
}

LIMIT(filter_tab_in_starts, 0.1) {
    return Costs().filter;
}

LIMIT(sort_in_starts, 0.1) {
    return Costs().sort;
}

LIMIT(select_all_in_starts, 0.1) {
    return Costs().selectAll;
}

LIMIT(find_in_starts, 0.1) {
    return Costs().find;
}

LIMIT(finder_key_in_starts, 0.1) {
    return Costs().finderKey;
}

// The find window and the quick finder are open, and follow every contact.
LIMIT(mark_all_in_starts, 2) {
    return Costs().markAll;
}
