/*
 * Times how a server takes in and gives back contacts, and measures the memory that contacts need
 * and the time of an import with its search for duplicates. MeasureStoreAndFetch makes up a list,
 * starts a server and a client, then stores, fetches and walks the same records in several rounds
 * and keeps the quickest time of each. TimesFor holds the results for the rest of the process, so
 * the limits on storing, fetching and walking share one measurement for each size. A step that
 * fails its check ends the process instead of giving a time.
 */
#include "ExchangeUnit.h"
#include "Limit.h"
#include "model/records/pimContactList.h"
#include "model/store/podInterface.h"
#include "platform/app/BApplication.h"
#include "support/QuarryProcess.h"
#include "support/TestPaths.h"

#include <cstdio>
#include <malloc.h>
#include <random>

namespace {

constexpr int kSmall = 10'000;
constexpr int kLarge = 50'000;
constexpr int kRounds = 3;

void Require(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "failed to %s\n", what);
        std::abort();
    }
}

/// Few syllables, so that names repeat and contain one another as real ones do.
LibString MadeUpName(std::mt19937& random, int syllables) {
    constexpr const char* kSyllables[] = {"an", "ber", "chi", "do",  "el", "fa", "gen", "ha",
                                          "is", "jo",  "ka",  "lin", "ma", "no", "son", "ter"};
    LibString name;
    while (syllables-- > 0)
        name += kSyllables[random() % std::size(kSyllables)];
    name.ToProperCase();
    return name;
}

/// Each has two addresses, two numbers, an e-mail address and a note.
void AddContacts(pimContactList& list, int count, unsigned seed = 1) {
    // The same seed gives the same names only while the counts are both even or both odd, since
    // count % 2 sets the length of a last name and so how many random numbers it uses. From 10 the
    // first contact sees 9 and gets four syllables; from 5 it sees 4 and gets three, and the names
    // drift apart.
    std::mt19937 random(seed);
    while (count-- > 0) {
        pimContact& contact = *list.Create();
        contact.Name().SetFirst(MadeUpName(random, 2));
        contact.Name().SetLast(MadeUpName(random, 3 + count % 2));
        for (const uint32 kind : {1, 2}) {
            pimAddress& address = *contact.Addresses().FindByUid(kind, true);
            address.SetCompany(kind == 2 ? "Harbour Instruments Limited" : "");
            address.SetStreet1("1200 Commonwealth Avenue");
            address.SetCity(MadeUpName(random, 3));
            address.SetState("Massachusetts");
            address.SetCountry("United States");
            address.SetPostalCode("02134");
            contact.PhoneNumbers().Add(kind, "(617) 555-1234", "", kind == 1);
        }
        // With count in it, the address differs between any two contacts of one call.
        contact.Emails().Add(
            1, LibString().Formatted("%s%d@example.org", contact.Name().Last().String(), count),
            true);
        pimNote& note = *contact.Notes().Create();
        note.SetSubject("Spring fair");
        note.SetType("Meeting");
        note.SetText("Asked for the new catalogue; call again before the summer holidays.");
    }
}

void Store(podInterface& client, const pimContactList& contacts) {
    client.SuspendNotification(KIND_CONTACT);
    // The batch belongs to the loop and is destroyed at its end, which is before the commit.
    for (podInterface::Batch batch(client, KIND_CONTACT); const pimContact* contact : contacts) {
        BMessage archive;
        contact->Archive(archive);
        batch.Store(contact->Uid(), archive);
    }
    client.Commit();
    client.ResumeNotification(KIND_CONTACT);

    // Requests are answered in order, so this reply follows the commit.
    BMessage last;
    Require(client.Obtain(KIND_CONTACT, contacts.LastUid(), last) == B_OK, "store");
}

void Fetch(podInterface& client, pimContactList& contacts) {
    const auto restore = [&](uint32, const BMessage& archive) {
        contacts.Insert(new pimContact(archive));
    };
    Require(client.ObtainAll(KIND_CONTACT, restore) == B_OK, "fetch");
}

/// Takes the records without restoring them, which leaves the walk itself: the server's reading,
/// the replies' way and their checks.
void Walk(podInterface& client, int count) {
    int taken = 0;
    Require(client.ObtainAll(KIND_CONTACT, [&](uint32, const BMessage&) { ++taken; }) == B_OK,
            "walk");
    Require(taken == count, "walk");
}

// The starting values only have to lose against a real time in std::min.
struct Times {
    double store = 1e9;
    double fetch = 1e9;
    double walk = 1e9;
};

Times MeasureStoreAndFetch(int count) {
    const BApplication application("application/x-vnd.Quillforge-StoreBench");
    // Declared before the client, so that the client is destroyed first.
    const QuarryProcess server;
    podInterface client;
    pimContactList contacts;
    AddContacts(contacts, count);

    Times best;
    for (int round = 0; round < kRounds; ++round) {
        // Each round has a file of its own, such as 10000, 10001 and 10002 for the small size.
        const std::string path = HomePath(std::to_string(count + round));
        Require(client.Open(path.c_str(), "text/x-TidewaterPlanner", false) == B_OK, "open");
        best.store = std::min(best.store, Seconds([&] { Store(client, contacts); }, 1));
        // Empty in each round, or the check of its size would count earlier records as well.
        pimContactList fetched;
        best.fetch = std::min(best.fetch, Seconds([&] { Fetch(client, fetched); }, 1));
        Require(fetched.Size() == count, "fetch");
        best.walk = std::min(best.walk, Seconds([&] { Walk(client, count); }, 1));
        client.Close();
        std::remove(path.c_str());
    }
    return best;
}

template <int Count>
const Times& TimesFor() {
    // There is one static for each Count. store_scaling and fetch_scaling therefore compare the
    // same two measurements.
    static const Times times = MeasureStoreAndFetch(Count);
    return times;
}

/// With every test in turn. Half of the imported contacts replace one that the list holds.
double ImportSeconds(int count) {
    double seconds = 0;
    // The bits are the three switches of Find: 5 turns on the first and the third. 0 would turn on
    // none.
    for (int tests = 1; tests < 8; ++tests) {
        // Both lists are made anew for each combination, because an import empties one and adds to
        // the other.
        pimContactList held;
        pimContactList imported;
        AddContacts(held, count);
        AddContacts(imported, count / 2, 2);
        // The default seed repeats the names of the first half of held: 25,000 of them for a count
        // of 50,000.
        AddContacts(imported, count / 2);
        const auto import = [&] {
            for (imported.First(); pimContact* contact = imported.UnLinkNext();) {
                if (pimContact* twin = held.Find(*contact, tests & 1, tests & 2, tests & 4))
                    twin->SetFlags(pimObject::kDeleted);
                held.Insert(contact);
            }
        };
        // The slowest combination is the one that counts.
        seconds = std::max(seconds, Seconds(import, 1));
    }
    return seconds;
}

} // namespace

LIMIT(store_10000_in_exchanges, 1) {
    return TimesFor<kSmall>().store / ExchangeSeconds(kSmall);
}

LIMIT(fetch_10000_in_exchanges, 1) {
    return TimesFor<kSmall>().fetch / ExchangeSeconds(kSmall);
}

LIMIT(walk_50000_in_exchanges, 1) {
    return TimesFor<kLarge>().walk / ExchangeSeconds(kLarge);
}

LIMIT(store_scaling, 6) {
    return TimesFor<kLarge>().store / TimesFor<kSmall>().store;
}

LIMIT(fetch_scaling, 6) {
    return TimesFor<kLarge>().fetch / TimesFor<kSmall>().fetch;
}

LIMIT(contact_memory_kib, 3.5) {
    // Read before the list exists, so that its own blocks are included. The list is still alive at
    // the second reading.
    const size_t before = mallinfo2().uordblks;
    pimContactList contacts;
    AddContacts(contacts, kSmall);
    return static_cast<double>(mallinfo2().uordblks - before) / kSmall / 1024;
}

LIMIT(duplicate_check_50000_in_exchanges, 1) {
    return ImportSeconds(kLarge) / ExchangeSeconds(kLarge);
}
