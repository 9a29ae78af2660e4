#include "app/ContactApp.h"

#include "app/ContactWin.h"
#include "app/FileRecords.h"
#include "app/Queues.h"
#include "contacts/ContactTable.h"
#include "foundation/files/LibFile.h"
#include "model/Commands.h"
#include "model/records/Prefetch.h"
#include "model/settings/SharedGeneralData.h"
#include "model/settings/recordlists/SharedContactList.h"
#include "model/settings/recordlists/SharedEventList.h"
#include "model/store/ContactDataLooper.h"
#include "model/store/podInterface.h"
#include "platform/storage/FileTypes.h"
#include "platform/support/Heap.h"

#include <algorithm>
#include <mutex>
#include <optional>
#include <span>

namespace {

/// The settings that windows copy into their menus and formats, in the order they are announced.
constexpr uint32 kAnnouncedSettings[] = {
    NOTIFY_GENERAL, NOTIFY_CALENDAR,      NOTIFY_DAILY,          NOTIFY_LAYOUTS,
    NOTIFY_DATE,    NOTIFY_TIME,          NOTIFY_PRIORITY,       NOTIFY_CATEGORY,
    NOTIFY_GROUPS,  NOTIFY_EVENT_FILTERS, NOTIFY_EMAIL_ACCOUNTS, NOTIFY_PHONE_LOCALE,
};

/// The contacts that came while the main window waited for the rest of the file. Their highest uid
/// is taken as they come, when they have just been read for their rows, so that the exchange need
/// not read every one of them again.
class ArrivedContacts {
public:
    void Add(std::span<pimContact* const> contacts) {
        for (const pimContact* contact : contacts)
            m_highestUid = std::max(m_highestUid, contact->Uid());
        m_count += contacts.size();
        if (!contacts.empty())
            m_last = contacts.back();
    }

    /// Only known for the records that came, all of them and no others.
    std::optional<uint32>
    HighestUidOf(const std::vector<std::unique_ptr<pimContact>>& records) const {
        if (records.size() != m_count || (m_count > 0 && records.back().get() != m_last))
            return std::nullopt;
        return m_highestUid;
    }

private:
    size_t m_count = 0;
    const pimContact* m_last = nullptr;
    uint32 m_highestUid = 0;
};

template <typename List, typename Record>
void Exchange(List& list, std::vector<std::unique_ptr<Record>>& records,
              std::optional<uint32> highestUid = std::nullopt) {
    std::vector<std::unique_ptr<Record>> previous;
    for (list.First(); Record* record = list.UnLinkNext();)
        previous.emplace_back(record);
    list.SetNextUid(0);
    if (highestUid) {
        // Linking them reads none of them.
        list.ReserveUid(*highestUid);
        for (std::unique_ptr<Record>& record : records)
            list.Insert(record.release());
    } else {
        // The records lie scattered, and are asked for a few places ahead.
        constexpr size_t kAhead = 16;
        for (size_t index = 0; index < records.size(); ++index) {
            if (index + kAhead < records.size())
                prefetch::Ask(records[index + kAhead].get());
            list.ReserveUid(records[index]->Uid());
            list.Insert(records[index].release());
        }
    }
    records = std::move(previous);
}

/// The threads that restored the records have freed what they used meanwhile, and the list that
/// gathered the records has given them up. Only at the first file of the process: by a later one
/// the heap holds what the files before it freed, which the readings after it take up again, and
/// giving that back would only cost them page faults.
void GiveBackWhatTheFirstReadingFreed() {
    static std::once_flag firstReading;
    std::call_once(firstReading, GiveBackFreePages);
}

/// Whatever the outcome, the settings are those of one file only. A reading that was begun for this
/// file saves the opening and the fetch; any other is let finish first.
status_t OpenAndFetch(const LibString& path, const LibString& restoreFrom, FileRecords& records,
                      std::unique_ptr<FileReading> begun,
                      const FileReading::ContactsArrived& arrived) {
    ContactDataLooper& store = *ContactData::data;
    if (begun && restoreFrom.IsEmpty() && begun->Reads(path, store.general.Backup())) {
        const status_t status = begun->Finish(records, arrived);
        return status == B_OK ? store.ObtainPreferences() : status;
    }
    begun.reset();
    if (!restoreFrom.IsEmpty()) {
        status_t status = store.database.Open(restoreFrom, kDataFileType, false);
        if (status == B_OK)
            status = store.database.CopyTo(path);
        if (status != B_OK)
            return status;
    }
    status_t status = store.database.Open(path, kDataFileType, store.general.Backup());
    if (status == B_OK)
        status = records.Fetch(store.database);
    return status == B_OK ? store.ObtainPreferences() : status;
}

LibString ServedPath() {
    LibString path;
    ContactData::data->database.GetPath(path);
    return path;
}

} // namespace

void ContactApp::SendChanges() {
    FinishFindEdits();
    m_mainWindow->FinishCellEdits();
    WaitForQueue(*m_mainWindow);
    WaitForQueue(*ContactData::data);
}

status_t ContactApp::CopyDatabase(const LibString& path) {
    SendChanges();
    const ContactData lock;
    ContactDataLooper& store = *ContactData::data;
    const bool serverEnded = ServedPath().IsEmpty() && !m_path.IsEmpty();
    if (serverEnded) {
        // The file that was open, wherever it lies. Only where it left its name free may a new one
        // stand in for it, to be copied from.
        status_t status = store.CatchUp();
        if (status == DB_FILE_GONE && !LibExists(m_path))
            status = store.database.Open(m_path, kDataFileType, false);
        if (status != B_OK)
            return status;
    }
    // A server that has ended or stalled never got the changes made meanwhile.
    const bool rescue = serverEnded || m_savingFailed;
    if (rescue)
        store.StoreEverything();
    return store.database.CopyTo(path, rescue);
}

// The whole file is read before anything is let go of, so that a failure changes nothing. The store
// stays locked from the opening to the exchange, so that no record is saved into the wrong file.
status_t ContactApp::ReadDatabase(const LibString& path, const LibString& restoreFrom) {
    // Edits that the preference window is asking about are saved into the file they were made for,
    // and the main window is not held while the user answers.
    SettlePreferences();
    SendChanges();
    FileRecords records;
    const BAutolock windowLock(m_mainWindow);
    m_mainWindow->UpdateIfNeeded();
    // What the user did in these meanwhile would reach the new file's records of the same uids.
    const auto [findWindow, groupWindow] = FindersThatEdit();
    const BAutolock findLock(findWindow);
    const BAutolock groupLock(groupWindow);
    WaitForQueue(*ContactData::data);

    status_t status = B_OK;
    bool fileChanged = true;
    {
        const ContactData lock;
        const LibString previous = m_path.IsEmpty() ? m_path : ServedPath();
        // The main window is locked, and builds the rows of the contacts that have come while it
        // waits for the rest.
        ArrivedContacts arrived;
        status = OpenAndFetch(path, restoreFrom, records, std::move(m_firstReading),
                              [this, &arrived](const auto contacts) {
                                  m_mainWindow->Table()->PrepareRows(contacts);
                                  arrived.Add(contacts);
                              });
        if (status == B_OK) {
            SetDataFilePath(path);
        } else {
            ReturnToFile(previous);
            fileChanged = m_path.IsEmpty();
            m_mainWindow->Table()->DropPreparedRows();
            records.contacts.clear();
            records.events.clear();
        }
        if (fileChanged)
            ExchangeRecords(records, arrived.HighestUidOf(records.contacts));
        GiveBackWhatTheFirstReadingFreed();
        m_mainWindow->Table()->DropPreparedRows();
    }
    if (fileChanged) {
        MakeEmpty();
        AnnounceSettings();
    }
    // The list is drawn at once on this thread, which drew its first rows out of sight as they
    // came: the window's own thread would first set up the fonts and letters for them.
    m_mainWindow->UpdateIfNeeded();
    return status;
}

// A server that had ended held no file. The one that was open is then taken up as by a new server,
// found by what it is, since another file may lie under the name that it had.
void ContactApp::ReturnToFile(const LibString& served) {
    podInterface& database = ContactData::data->database;
    const bool returned =
        !m_path.IsEmpty() &&
        (served.IsEmpty()
             ? ContactData::data->CatchUp() == B_OK
             : ServedPath() == served || database.Open(served, kDataFileType, false) == B_OK);
    if (!returned) {
        database.Close();
        SetDataFilePath("");
    }
}

// `records` keeps the previous records alive for the rows that other windows still have of them.
void ContactApp::ExchangeRecords(FileRecords& records, std::optional<uint32> highestContactUid) {
    m_savingFailed = false;
    m_changesLostOnTheWay = false;
    m_mainWindow->MakeEmpty();
    Exchange(ContactData::data->contacts, records.contacts, highestContactUid);
    Exchange(ContactData::data->events, records.events);
    m_printSettings.swap(records.printSettings);
    m_printLayout.swap(records.printLayout);
    // Once the list that gathered the records has let go of them, and before the window's list of
    // them grows.
    GiveBackWhatTheFirstReadingFreed();
    if (!m_path.IsEmpty())
        m_mainWindow->ListRecords();
}

// Rids the other windows of the previous file, whose uids now name different records. The main
// window is locked, and the store is not.
void ContactApp::MakeEmpty() {
    m_mainWindow->CancelCard();
    CloseEventWindow();
    HideContactInfo();
    EmptyFinders();
    ReloadPreferences();

    if (!m_firstOpen)
        DropQueued(*this, {MSG_DELETE_ITEM, MSG_EVENT_APPLIED, MSG_EVENT_STATUS});
}

// The main window has taken them already, and would only fill its views again.
void ContactApp::AnnounceSettings() {
    const ContactData lock;
    for (const uint32 code : kAnnouncedSettings)
        ContactData::data->Preference(code)->Notify(m_mainWindow);
}
