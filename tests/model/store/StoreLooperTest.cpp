/*
 * Drives a store looper and the server process behind it, and checks what reaches the data file,
 * what subscribers are told and what survives a restart. Records are made in the store's lists
 * under its lock and then saved by uid, so the lists in memory and the file are checked apart.
 * Restart() brings the lists back as the file has them, while Stored() and the store's database
 * ask for single records. A Listener's looper is never run, so notifications stay in its queue to
 * be read as text.
 */
#include "model/settings/SettingsFolder.h"
#include "model/settings/calendar/SharedPriorityData.h"
#include "model/settings/kinds/SharedPhoneLocaleData.h"
#include "model/settings/lists/ListSettings.h"
#include "model/settings/lists/SharedGroupsData.h"
#include "model/settings/recordlists/SharedContactList.h"
#include "model/settings/recordlists/SharedEventList.h"
#include "model/store/podInterface.h"
#include "platform/app/BMessageQueue.h"
#include "platform/storage/FileTypes.h"
#include "support/TestPaths.h"
#include "support/driver/Driver.h"
#include "support/driver/RunningApplication.h"
#include "support/store/RunningStore.h"

#include <atomic>
#include <gtest/gtest.h>
#include <sys/wait.h>

namespace {

/// Subscribes to a list, and tells what it was sent: "s3" and "d3" for a saved and a deleted
/// record, "s3,4" for two saved ones in one notification, "*" for a bare notification.
class Listener {
public:
    // Subscribes under the store's lock, so the store has to exist first. As locals go in reverse
    // order, it also outlives the listeners made after it.
    explicit Listener(SharedData& list) {
        const ContactData lock;
        list.Subscribe(m_looper);
    }
    // Quit() also deletes the looper, so no delete follows.
    ~Listener() { m_looper->Quit(); }

    // Reads the queue without taking from it, so a second call tells again what the first did. It
    // ends at the first index that has no message.
    std::string Heard() {
        std::string heard;
        const BMessageQueue& queue = *m_looper->MessageQueue();
        for (int32 index = 0; const BMessage* message = queue.FindMessage(index); ++index) {
            if (!message->HasInt32("uid"))
                heard += "*";
            else
                heard += message->FindInt32("action") == MSG_SAVE_RECORDS ? "s" : "d";
            // This index counts the uids within one message and hides the outer one. A bare
            // message has none, so nothing follows its "*".
            for (int32 index = 0; message->HasInt32("uid", index); ++index)
                heard += (index > 0 ? "," : "") + std::to_string(message->FindInt32("uid", index));
        }
        return heard;
    }

private:
    BLooper* m_looper = new BLooper;
};

// Makes contacts but saves none: the lock is let go on return, before a caller hands the uids to
// Save(). A new store numbers them from 1, so 11 and then 10 more end at uid 21.
std::vector<uint32> AddContacts(RunningStore& store, int count) {
    const ContactData lock;
    std::vector<uint32> uids;
    while (count-- > 0)
        uids.push_back(store->contacts.Create()->Uid());
    return uids;
}

} // namespace

// A guard made with false takes no lock, yet gives back one level at its end if its thread holds
// the lock. Here outer makes one level and the explicit Lock() a second; the end of passive takes
// the count from 2 to 1, and that of outer to none.
TEST(StoreLock, AGuardReleasesOneLevelWhateverItTook) {
    { const ContactData withoutStore; }
    RunningStore store;
    {
        const ContactData outer;
        {
            const ContactData passive(false);
            ContactData::Lock();
            EXPECT_EQ(store->CountLocks(), 2);
        }
        // This thread holds no level, so its guard must leave the main thread's alone. The join
        // has it gone before the count is read.
        std::thread([] { const ContactData stranger(false); }).join();
        EXPECT_EQ(store->CountLocks(), 1);
    }
    EXPECT_FALSE(store->IsLocked());
}

TEST(StoreLooper, SavesAndAnnouncesRecords) {
    RunningStore store;
    Listener contacts(store->contacts);
    Listener events(store->events);
    store.Locked([&] {
        store->contacts.Create()->Name().SetLast("Berg");
        store->contacts.Create()->SetFlags(pimObject::kDeleted);
        store->events.Create();
    });
    // Uid 9 belongs to no contact. It is still announced in its place, and does not keep 2 after
    // it from being saved.
    store.Save(KIND_CONTACT, {1, 9, 2});
    store.Save(KIND_EVENT, {1});
    // Without uids just a bare notification goes out. A saved event already brings one after the
    // named one, hence two stars.
    store.Save(KIND_EVENT, {});
    EXPECT_EQ(contacts.Heard(), "s1,9,2");
    EXPECT_EQ(events.Heard(), "s1**");

    // Only what was committed outlives this.
    store.Server().Stop(SIGKILL);
    store.Restart();
    const ContactData lock;
    ASSERT_EQ(store->contacts.Size(), 2);
    EXPECT_STREQ(store->contacts.FindByUid(1)->Name().Last(), "Berg");
    EXPECT_TRUE(store->contacts.FindByUid(2)->IsDeleted());
    EXPECT_EQ(store->events.Size(), 1);
}

TEST(StoreLooper, DeletesFromTheFileButNotFromTheList) {
    RunningStore store;
    store.Save(KIND_CONTACT, AddContacts(store, 1));
    store.Save(KIND_EVENT, {store.Locked([&] { return store->events.Create()->Uid(); })});
    // Made after the saves, so these hear only the deletions.
    Listener contacts(store->contacts);
    Listener events(store->events);
    // Contacts and events are numbered apart: the first of either has uid 1, and the type in the
    // request tells them apart.
    for (const uint32 kind : {KIND_CONTACT, KIND_EVENT}) {
        EXPECT_FALSE(store.Stored(kind, 1).IsEmpty());
        BMessage request(MSG_DELETE_RECORD);
        request.AddInt32("type", static_cast<int32>(kind));
        request.AddInt32("uid", 1);
        store->PostMessage(&request);
        EXPECT_TRUE(store.Stored(kind, 1).IsEmpty());
    }
    EXPECT_EQ(contacts.Heard(), "d1");
    EXPECT_EQ(events.Heard(), "d1*");
    EXPECT_EQ(store->contacts.Size() + store->events.Size(), 2);
}

TEST(StoreLooper, MoreThanTenRecordsAreNotEchoed) {
    // A local class cannot use the automatic variables around it, so these are static; they are
    // atomic because the application writes them while the test polls.
    static std::atomic<int> echoes;
    static std::atomic<int32> lastUid;
    struct Application : BApplication {
        Application() : BApplication("application/x-test") {}
        void MessageReceived(BMessage* message) override {
            if (message->what == MSG_DB_NOTIFICATION && message->FindInt64("k") == KIND_CONTACT) {
                // Counted before the uid is stored, so whoever sees uid 21 finds its echo in the
                // count.
                ++echoes;
                lastUid = message->FindInt32("u");
            }
        }
    };
    const driver::RunningApplication application([] { return std::make_unique<Application>(); });
    RunningStore store;
    // The batch of eleven goes first, so echoes of it would already be counted when uid 21
    // arrives, and give 21 instead of 10.
    store.Save(KIND_CONTACT, AddContacts(store, 11));
    store.Save(KIND_CONTACT, AddContacts(store, 10));
    ASSERT_TRUE(driver::WaitUntil([] { return lastUid == 21; }));
    EXPECT_EQ(echoes, 10);
    EXPECT_FALSE(store.Stored(KIND_CONTACT, 11).IsEmpty());
}

TEST(StoreLooper, ANewFileGetsEverySettingsRecord) {
    RunningStore store;
    int records = 0;
    BMessage record;
    // There are 36 codes, and the comparison adds 1 for a record found, so exactly four have none
    // in a new file.
    for (const uint32 code :
         {NOTIFY_CONTACTS,       NOTIFY_EVENTS,         NOTIFY_GENERAL,      NOTIFY_DATE,
          NOTIFY_TIME,           NOTIFY_NUMERIC,        NOTIFY_PRIORITY,     NOTIFY_MODEM,
          NOTIFY_PHONE_FORMAT,   NOTIFY_EMAILER,        NOTIFY_CALENDAR,     NOTIFY_DAILY,
          NOTIFY_CONTACT,        NOTIFY_ADDRESS,        NOTIFY_COMPANY,      NOTIFY_CITY,
          NOTIFY_STATE,          NOTIFY_COUNTRY,        NOTIFY_MAP,          NOTIFY_PREFIX,
          NOTIFY_SUFFIX,         NOTIFY_EMAIL_ACCOUNTS, NOTIFY_PHONE_LOCALE, NOTIFY_NOTES,
          NOTIFY_CONTACT_FORMAT, NOTIFY_LAYOUTS,        NOTIFY_GROUPS,       NOTIFY_CATEGORY,
          NOTIFY_EVENT_DEFAULTS, NOTIFY_REPEAT,         NOTIFY_SNOOZE,       NOTIFY_EVENT_FILTERS,
          NOTIFY_LOCATIONS,      NOTIFY_TRANSLATOR,     NOTIFY_DIALED,       NOTIFY_PROPERTY})
        records += store->database.Obtain(code, 0, record) == B_OK;
    EXPECT_EQ(records, 32);

    store.Restart();
    const ContactData lock;
    EXPECT_EQ(store->priorities.Priorities().Size(), 4);
    EXPECT_STREQ(store->priorities.LabelAt(store->priorities.DefaultIndex()), "Medium");
    EXPECT_EQ(store->phoneKinds.Kinds().Size(), 14);
}

// Data files hold each list under its code, and its archive under its name; the windows listen
// for the same codes. The dialled numbers are never stored, so no data file holds them.
TEST(StoreLooper, ListsKeepTheCodesAndNamesThatFilesHoldThemUnder) {
    RunningStore store;
    struct Expected {
        const SharedData& list;
        uint32 code;
        const char* name;
        bool stored;
    };
    const Expected lists[] = {
        {store->companies, 'ncom', "company", true},
        {store->cities, 'ncit', "city", true},
        {store->states, 'nsta', "state", true},
        {store->countries, 'ncty', "country", true},
        {store->prefixes, 'nnpr', "prefix", true},
        {store->suffixes, 'nnsx', "suffix", true},
        {store->noteKinds, 'nnty', "notes", true},
        {store->categories, 'ncat', "category", true},
        {store->locations, 'nevl', "locations", true},
        {store->dialedNumbers, 'ndln', "dialed", false},
    };
    const ContactData lock;
    for (const Expected& expected : lists) {
        SCOPED_TRACE(expected.name);
        EXPECT_EQ(expected.list.NotifyCode(), expected.code);
        EXPECT_STREQ(expected.list.Name(), expected.name);
        // Compares addresses: a stored list is found by its code, and one that is not stored gives
        // null.
        EXPECT_EQ(store->Preference(expected.code), expected.stored ? &expected.list : nullptr);
    }
}

// The store has filled its file before the defaults name Oslo, so after the restart the cities are
// still the file's own two. The other file has no records: there the cities come from the
// defaults, and the group of the first file is gone.
TEST(StoreLooper, SettingsComeFromTheFileOrElseFromTheUsersDefaults) {
    RunningStore store;
    SharedCityData defaults;
    defaults.Add("Oslo");
    ASSERT_TRUE(defaults.SetToSystem());
    store.Locked([&] {
        store->groups.Groups().Find("Choir", true);
        store->StorePreference(store->groups);
    });
    store.Restart();

    const ContactData lock;
    EXPECT_EQ(store->groups.Groups().Size(), 1);
    EXPECT_EQ(store->cities.Strings().Size(), 2);

    ASSERT_EQ(store->database.Open(HomePath("Other").c_str(), kDataFileType, false), B_OK);
    ASSERT_EQ(store->ObtainPreferences(), B_OK);
    EXPECT_EQ(store->groups.Groups().Size(), 0);
    EXPECT_STREQ(*store->cities.Strings().First(), "Oslo");
    std::remove(SettingsPath("city").Path());
}

TEST(StoreLooper, AFetchThatTimesOutStoresNoDefaults) {
    RunningStore store;
    store.Locked([&] {
        store->groups.Groups().Find("Choir", true);
        store->StorePreference(store->groups);
        // A stopped server stays alive but answers nothing, so the fetch times out. The wait with
        // WUNTRACED returns once it has really stopped; without it, an answer could still slip
        // through.
        kill(store.Server().Id(), SIGSTOP);
        waitpid(store.Server().Id(), nullptr, WUNTRACED);
        EXPECT_EQ(store->ObtainPreferences(), B_TIMED_OUT);
        kill(store.Server().Id(), SIGCONT);
        EXPECT_EQ(store->groups.Groups().Size(), 1);
    });
    // Had the timeout been taken for a missing record, defaults without a group would have
    // replaced this one.
    EXPECT_STREQ(store.Stored(NOTIFY_GROUPS).FindString("group"), "Choir");

    store.Server().Stop();
    const ContactData lock;
    EXPECT_NE(store->ObtainPreference(store->groups), B_OK);
    EXPECT_EQ(store->groups.Groups().Size(), 1);
}
