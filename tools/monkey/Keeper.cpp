#include "Keeper.h"

#include "model/events/pimEvent.h"
#include "model/records/pimContact.h"
#include "model/settings/recordlists/SharedContactList.h"
#include "model/settings/recordlists/SharedEventList.h"
#include "model/store/podInterface.h"
#include "platform/display/PrintDialogs.h"
#include "support/TestPaths.h"

#include <cstdio>
#include <filesystem>

namespace {

constexpr const char* kImports[] = {
    "xml/data/contacts.xml",      "xml/data/events.xml",
    "vcard/data/cards/typed.vcf", "vcard/data/calendars/entries.vcs",
    "people/data/directory.ldif",
};
constexpr bigtime_t kLockPatience = 100'000;
constexpr int kMostAnswers = 500;

/// By kind and uid.
using Records = std::map<std::string, BMessage>;

void LayOutToys(uint32 seed) {
    for (const std::filesystem::path file : kImports)
        WriteFile(Monkey::Toy(file.filename()), ReadFile(SourcePath("tests/translators" / file)));
    WriteFile(Monkey::Toy("table.csv"), "First,Last,City\nAda,King,London\n\"B,\",,\n");
    if (sample::WriteFile(Monkey::Toy("First"), {40, 300, seed}) != B_OK ||
        sample::WriteFile(Monkey::Toy("Second"), {8, 60, seed + 1}) != B_OK)
        driver::Fail("cannot write the data files");
}

/// The system's dialogs are out of the monkey's reach. Every third is cancelled. Each answer queues
/// the next as it is used, but the next comes to the queue only after the dialogs that windows have
/// asked for by then, so several wait at all times.
void AnswerPrintDialog() {
    PrintDialogs::QueueAnswer([](PrintSettings& settings) {
        static int count = 0; // Answers are used on one thread only.
        AnswerPrintDialog();
        settings.file = HomePath("printed.pdf");
        settings.lastPage = 2;
        return ++count % 3 != 0;
    });
}

void AnswerPrintDialogs() {
    for (int waiting = 0; waiting < 8; ++waiting)
        AnswerPrintDialog();
}

void AddRecords(const auto& list, const std::string& kind, Records& records) {
    for (const pimObject* record : list) {
        if (!record->IsDeleted())
            record->Archive(records[kind + " " + std::to_string(record->Uid())]);
    }
}

Records HeldRecords() {
    const ContactData lock;
    Records records;
    AddRecords(ContactData::data->contacts, "contact", records);
    AddRecords(ContactData::data->events, "event", records);
    return records;
}

std::string Bytes(const BMessage& archive) {
    std::string bytes(archive.FlattenedSize(), 0);
    archive.Flatten(bytes.data(), std::ssize(bytes));
    return bytes;
}

void Compare(const Records& before, const Records& after) {
    for (const auto& [name, archive] : before) {
        const auto found = after.find(name);
        if (found != after.end() && Bytes(found->second) == Bytes(archive))
            continue;
        archive.PrintToStream();
        if (found == after.end())
            driver::Fail(name + " is missing from the file");
        found->second.PrintToStream();
        driver::Fail(name + " is different in the file");
    }
    for (const auto& [name, archive] : after) {
        if (!before.contains(name))
            driver::Fail(name + " is in the file, but was not in the program");
    }
}

bool IsFree(const BMessenger& looper) {
    const status_t status = looper.LockTargetWithTimeout(kLockPatience);
    if (status == B_OK)
        looper.Target()->Looper()->Unlock();
    return status != B_TIMED_OUT;
}

} // namespace

Keeper::Keeper(Monkey& monkey, uint32 seed)
    : m_monkey(monkey), m_planner(RunningPlanner::NotStarted()) {
    LayOutToys(seed);
    m_planner.Start(Monkey::Toy("First"));
    AnswerPrintDialogs();
    NoteStart();
}

void Keeper::NoteStart() {
    ++m_starts;
    m_application = BMessenger(be_app);
    m_mainWindow = BMessenger(m_planner.Window());
}

void Keeper::Revive() {
    if (m_mainWindow.IsValid())
        return;
    std::puts("start again");
    m_planner.WaitForEnd();
    m_planner.Start();
    NoteStart();
}

// A thread that waits for a lock counts as quiet, so a deadlock does not show by itself.
void Keeper::CheckForDeadlock() {
    const bigtime_t deadline = DeadlineAfter(driver::kPatience);
    for (int answers = 0; system_time() < deadline && answers < kMostAnswers;) {
        if (m_monkey.AnswerWhatWaits()) {
            ++answers;
            continue;
        }
        Revive();
        bool free = IsFree(m_application) && IsFree(m_mainWindow);
        for (const auto& shown : SimulatedDesktop::Windows())
            free = free && IsFree(shown.window);
        if (free && m_mainWindow.IsValid())
            return;
    }
    driver::Fail("deadlock, or a question that cannot be got rid of");
}

// What they hold half typed would be saved by quitting, after the records were noted.
void Keeper::CloseOtherWindows() {
    for (const auto& shown : SimulatedDesktop::Windows()) {
        if (shown.window != m_mainWindow)
            SimulatedDesktop::ClickCloseBox(shown.window);
        CheckForDeadlock();
    }
}

void Keeper::CheckFile() {
    std::puts("check the file");
    CheckForDeadlock();
    CloseOtherWindows();
    m_planner.Window()->FinishCellEdits();
    CheckForDeadlock();
    m_planner.Settle();

    // Edits that the card or the event window still holds unapplied are not in the records noted,
    // so the end that asks about them is told not to save them.
    const Records before = HeldRecords();
    m_planner.Restart("Don't Save");
    NoteStart();
    Compare(before, HeldRecords());
    std::printf("%zu records are as they were\n", before.size());
}
