#include "model/store/RestoringCrew.h"
#include "codes/Codes.h"
#include "model/events/SampleEvent.h"
#include "model/records/SampleContact.h"
#include "model/store/RecordStream.h"

#include <atomic>
#include <gtest/gtest.h>

namespace {

/// Contacts and events that differ from one to the next, in the texts that restoring copies and
/// in the lists it fills, so that a record restored into the wrong slot or from the wrong archive
/// shows.
struct Archives {
    std::vector<uint32> uids;
    std::vector<BMessage> contacts;
    std::vector<BMessage> events;
};

Archives MakeArchives(int32 count) {
    Archives archives;
    for (int32 index = 0; index < count; ++index) {
        archives.uids.push_back(static_cast<uint32>(1000 + index));

        pimContact contact = ContactWithEveryPart();
        const std::string suffix = std::to_string(index);
        contact.Name().SetName(("Berg " + suffix).c_str());
        for (int32 extra = 0; extra < index % 5; ++extra)
            contact.Emails().Add(2, ("zoe" + suffix + "@example.org").c_str(), false);
        contact.KeyWords().Add(suffix.c_str());
        contact.Archive(archives.contacts.emplace_back());

        pimEvent event;
        FillEveryPart(event);
        event.SetTitle(("Harbour office " + suffix).c_str());
        event.SetDate(LibDate(1 + index % 28, 1 + index % 12, 2001 + index % 9), 1 + index % 3);
        event.Archive(archives.events.emplace_back());
    }
    return archives;
}

/// Restores in runs of these lengths, over and over, as the replies of a walk would hand them over.
template <typename Record>
std::vector<std::unique_ptr<Record>> RestoreInRuns(RestoringCrew& crew, const Archives& archives,
                                                   const std::vector<BMessage>& records,
                                                   const std::vector<int32>& runs) {
    std::vector<std::unique_ptr<Record>> restored;
    const auto total = static_cast<int32>(records.size());
    for (int32 first = 0, run = 0; first < total; ++run) {
        const int32 count = std::min(runs[run % runs.size()], total - first);
        crew.Restore(&archives.uids[first], &records[first], count, restored);
        first += count;
    }
    return restored;
}

/// As the replies of a walk that leaves reading the records to the crew hand them over: each
/// request is answered with at most the next of these counts.
template <typename Record>
std::vector<std::unique_ptr<Record>> RestoreFlat(RestoringCrew& crew, const Archives& archives,
                                                 const std::vector<BMessage>& records,
                                                 const std::vector<int32>& runs) {
    std::atomic<size_t> asked = 0;
    const auto ask = [&](int32 position, int32 count, BMessage& reply) {
        reply.MakeEmpty();
        count = std::min(count, runs[asked++ % runs.size()]);
        if (position >= std::ssize(records))
            return DB_NOT_HELD;
        for (int32 index = position; index < std::min<int32>(position + count, records.size());
             ++index) {
            reply.AddInt32("u", static_cast<int32>(archives.uids[index]));
            reply.AddMessage("d", &records[index]);
        }
        return B_OK;
    };
    RecordStream stream(ask, 256, RecordStream::Reading::ByTaker);
    std::vector<std::unique_ptr<Record>> restored;
    EXPECT_EQ(
        stream.HandOverFlat([&](const FlatRecords& flat) { return crew.Restore(flat, restored); }),
        B_OK);
    return restored;
}

template <typename Record>
void ExpectSame(const std::vector<std::unique_ptr<Record>>& expected,
                const std::vector<std::unique_ptr<Record>>& restored, const char* name) {
    ASSERT_EQ(restored.size(), expected.size()) << name;
    for (size_t index = 0; index < expected.size(); ++index) {
        ASSERT_TRUE(restored[index]) << name << " " << index;
        EXPECT_EQ(restored[index]->Uid(), expected[index]->Uid()) << name << " " << index;
        EXPECT_EQ(ArchivedBytes(*restored[index]), ArchivedBytes(*expected[index]))
            << name << " " << index;
    }
}

} // namespace

TEST(RestoringCrew, RestoresContactsAndEventsAsOneThreadDoes) {
    const Archives archives = MakeArchives(800);
    RestoringCrew alone(0);
    const std::vector<int32> whole = {static_cast<int32>(archives.uids.size())};
    const auto contacts = RestoreInRuns<pimContact>(alone, archives, archives.contacts, whole);
    const auto events = RestoreInRuns<pimEvent>(alone, archives, archives.events, whole);

    struct Case {
        const char* name;
        int32 workers;
        std::vector<int32> runs;
    };
    const Case cases[] = {
        {"full replies", 2, {256}},
        {"replies cut short", 2, {1, 7, 16, 17, 300, 255}},
        {"three workers", 3, {256, 33}},
    };
    for (const Case& test : cases) {
        RestoringCrew crew(test.workers);
        ExpectSame(contacts,
                   RestoreInRuns<pimContact>(crew, archives, archives.contacts, test.runs),
                   test.name);
        ExpectSame(events, RestoreInRuns<pimEvent>(crew, archives, archives.events, test.runs),
                   test.name);
        ExpectSame(contacts, RestoreFlat<pimContact>(crew, archives, archives.contacts, test.runs),
                   test.name);
        ExpectSame(events, RestoreFlat<pimEvent>(crew, archives, archives.events, test.runs),
                   test.name);
    }
}

// Rounds follow one another closely, as the replies of a walk do, so that a worker that comes late
// to one finds the next begun.
TEST(RestoringCrew, DoesEachIndexOnceAndReturnsWhenAllAreDone) {
    for (const int32 workers : {2, RestoringCrew::kWorkersForFetch}) {
        RestoringCrew crew(workers);
        for (const int32 count : {0, 1, 15, 16, 17, 256, 1000}) {
            for (int round = 0; round < 50; ++round) {
                std::vector<std::atomic<int32>> done(count);
                crew.ForEach(count, [&](int32 index) { ++done[index]; });
                for (int32 index = 0; index < count; ++index)
                    ASSERT_EQ(done[index].load(), 1) << workers << " " << count << " " << index;
            }
        }
    }
}

// Whether the stream reads the records out of the replies or the crew does, on several threads at
// once, none is kept after the first that cannot be read: here a uid that came without its record,
// amid a reply, and a record that is no message that can be read.
TEST(RestoringCrew, RestoresNothingAfterADamagedRecord) {
    const Archives archives = MakeArchives(700);
    constexpr int32 kDamaged = 300;
    // Two fields of one name, which the check of a reply lets through and reading it does not.
    BMessage twice;
    twice.AddString("a", "one");
    twice.AddString("b", "two");
    std::string flat = twice.Flattened();
    flat.replace(flat.find("b\0"), 2, std::string("a\0", 2));
    for (const bool lacking : {true, false}) {
        const auto ask = [&](int32 position, int32 count, BMessage& reply) {
            reply.MakeEmpty();
            if (position >= std::ssize(archives.uids))
                return DB_NOT_HELD;
            for (int32 index = position; index < std::min<int32>(position + count, 700); ++index) {
                reply.AddInt32("u", static_cast<int32>(archives.uids[index]));
                if (index != kDamaged)
                    reply.AddMessage("d", &archives.contacts[index]);
                else if (lacking)
                    break;
                else
                    reply.AddData("d", B_MESSAGE_TYPE, flat.data(), std::ssize(flat));
            }
            return B_OK;
        };
        for (const auto reading :
             {RecordStream::Reading::Beforehand, RecordStream::Reading::ByTaker}) {
            RecordStream stream(ask, 256, reading);
            RestoringCrew crew(2);
            std::vector<std::unique_ptr<pimContact>> restored;
            const status_t status =
                reading == RecordStream::Reading::ByTaker
                    ? stream.HandOverFlat([&](const FlatRecords& records) {
                          return crew.Restore(records, restored);
                      })
                    : stream.HandOverRuns(
                          [&](const uint32* uids, const BMessage* records, int32 count) {
                              crew.Restore(uids, records, count, restored);
                          });
            EXPECT_EQ(status, DB_DAMAGED) << lacking;
            ASSERT_EQ(restored.size(), static_cast<size_t>(kDamaged)) << lacking;
            EXPECT_EQ(restored.back()->Uid(), archives.uids[kDamaged - 1]) << lacking;
        }
    }
}
