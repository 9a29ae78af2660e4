/*
 * Reads contacts and events through a translator, or takes them ready made, and merges them into
 * the store that the whole program shares. Records pass from Read to AdoptContacts or AdoptEvents,
 * and the uids these return go into a save request; contacts also get their table rows updated on
 * the way. The entry points lock the main window first and the store second, the order that
 * ReadDatabase keeps too. What a file gave is told to the user only after both locks are released.
 */
#include "app/ContactApp.h"

#include "app/ContactWin.h"
#include "contacts/ContactTable.h"
#include "model/Commands.h"
#include "model/records/pimObjects.h"
#include "model/settings/lists/SharedGroupsData.h"
#include "model/settings/recordlists/SharedContactList.h"
#include "model/store/ContactDataLooper.h"
#include "platform/storage/entry_ref.h"
#include "toolkit/shell/MessageBoxes.h"
#include "translators/AdoptRecords.h"
#include "translators/ImportReport.h"
#include "translators/RecordProgress.h"
#include "translators/pimTranslator.h"
#include "translators/windows/ExportWindow.h"
#include "translators/windows/ImportHolidayWin.h"
#include "translators/windows/ImportWindow.h"

#include <cstdio>

namespace {

constexpr char kParsingLabel[] = "Parsing File...";
constexpr char kImportingLabel[] = "Importing: ";

/// What reading a file gave, for the user to hear of once the import is over.
struct ReadCount {
    int32 read = 0;
    int32 skipped = 0;
};

pimObjects Read(pimTranslator& translator, const entry_ref& file, ScopedProgress& progress,
                ReadCount& count) {
    pimObjects records;
    // The return value only decides whether the import phase begins. The count comes from the list
    // itself, so a file that leaves 8 records and has 2 passed over gives {8, 2}. Problems are
    // logged in either case.
    const int32 read = translator.Import(file, records);
    ContactApp::LogProblems(translator);
    if (read > 0)
        progress.StartPhase(kImportingLabel, records.Size());
    count = {records.Size(), translator.Skipped()};
    return records;
}

/// A file that gave nothing, or less than it holds, would otherwise look as if it had been
/// imported whole.
void TellWhatWasRead(const entry_ref& file, uint32 kind, const ReadCount& count) {
    // The report is built around the file's name, which may hold a percent sign, so it is passed
    // as an argument to "%s" and not as the format. With nothing read the warning appears even if
    // the report is empty; otherwise an empty report means silence.
    const LibString report = ImportReport(file.Name(), kind, count.read, count.skipped);
    if (count.read == 0)
        LibWarning("%s", report.String());
    else if (!report.IsEmpty())
        LibInfo("%s", report.String());
}

// Needs the main window and the store locked, as AddContacts has them. Rows of replaced contacts
// go first, then the new ones are added, and the counter is brought up to date once at the end
// instead of for each row.
void UpdateRows(ContactTable& table, const AdoptedRecords& adopted) {
    for (const uint32 uid : adopted.replaced)
        table.DeleteContact(uid);
    for (const uint32 uid : adopted.added) {
        // A later contact of the same file may have replaced it already.
        pimContact* contact = ContactData::data->contacts.FindByUid(uid, false);
        if (!contact->IsDeleted())
            table.AddContact(contact, false, false, true);
    }
    table.UpdateCounter();
}

/// The views follow when the store announces the saved events.
void StoreEvents(const FormatContext& context, pimObjects& events, ProgressWin* progress) {
    // Without events no save request is posted at all. A null progress window is passed on as it
    // is, which is how AddNewEvents runs without one.
    if (!events.IsEmpty())
        ContactWin::PostSaveRequest(KIND_EVENT, AdoptEvents(context, events, progress).added);
}

} // namespace

void ContactApp::LogProblems(const pimTranslator& translator) {
    for (const LibString& line : translator.Problems())
        std::fprintf(stderr, "%s\n", line.String());
}

void ContactApp::Import(uint32 command) {
    if (command == MSG_IMPORT_HOLIDAYS)
        return m_holidayWindow.Pop(std::cref(Formats()), this);
    // The command is captured by value. Reset runs before SetKind so that the kind chosen here is
    // the one that stands when the window appears; each command other than MSG_IMPORT_CONTACTS
    // that gets this far selects events.
    const auto show = [=](ImportWindow& window) {
        window.Reset();
        window.SetKind(command == MSG_IMPORT_CONTACTS ? KIND_CONTACT : KIND_EVENT);
        window.Pop();
    };
    m_importWindow.Prepare(show, std::cref(Formats()), this);
}

void ContactApp::ShowExportWindow() {
    m_exportWindow.Pop(std::cref(Formats()));
}

bool ContactApp::ImportContact(pimTranslator* translator, const entry_ref& file,
                               bool showProgress) {
    // Declared outside the block because it is filled under the locks and read after them.
    ReadCount count;
    bool complete = true;
    {
        // The block ends before the message box: leaving it frees the store, then the main window,
        // then the progress display, so neither lock is held while the user reads the report.
        ScopedProgress progress(showProgress, kParsingLabel);
        const BAutolock windowLock(m_mainWindow);
        const ContactData lock;
        pimObjects contacts = Read(*translator, file, progress, count);
        complete = AddContacts(contacts, progress.Window());
    }
    TellWhatWasRead(file, KIND_CONTACT, count);
    return complete;
}

bool ContactApp::ImportContacts(pimObjects& contacts, bool showProgress) {
    // The records are parsed already, so progress starts in the import phase with its full size,
    // and there is no file to report on afterwards.
    ScopedProgress progress(showProgress, kImportingLabel, contacts.Size());
    const BAutolock windowLock(m_mainWindow);
    const ContactData lock;
    return AddContacts(contacts, progress.Window());
}

// The caller must hold the main window and the store, since the table, the contact list and the
// groups are all touched here. The result is false when the adoption did not run to its end; what
// was adopted until then is still shown and saved.
bool ContactApp::AddContacts(pimObjects& contacts, ProgressWin* progress) {
    AdoptedRecords adopted = AdoptContacts(Formats(), contacts, progress);
    // This must come before the two lists are joined, because it deletes rows for one and adds
    // rows for the other. With added {12, 13} and replaced {5}, the save request below carries
    // {12, 13, 5}.
    UpdateRows(*m_mainWindow->Table(), adopted);

    // One request is one transaction: no contact is gone before its replacement is stored.
    adopted.added.insert(adopted.added.end(), adopted.replaced.begin(), adopted.replaced.end());
    ContactWin::PostSaveRequest(KIND_CONTACT, adopted.added);
    ContactData::data->groups.Notify(m_mainWindow);
    return adopted.complete;
}

bool ContactApp::ImportEvent(pimTranslator* translator, const entry_ref& file, bool showProgress) {
    ReadCount count;
    {
        ScopedProgress progress(showProgress, kParsingLabel);
        const BAutolock windowLock(m_mainWindow);
        const ContactData lock;
        pimObjects events = Read(*translator, file, progress, count);
        StoreEvents(Formats(), events, progress.Window());
    }
    TellWhatWasRead(file, KIND_EVENT, count);
    // The answer is true whatever the file gave; the user learns of an empty or partial reading
    // from the report alone.
    return true;
}

void ContactApp::AddNewEvents(pimObjects& events) {
    const BAutolock windowLock(m_mainWindow);
    const ContactData lock;
    StoreEvents(Formats(), events, nullptr);
}
