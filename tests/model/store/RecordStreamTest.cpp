#include "model/store/RecordStream.h"
#include "codes/Codes.h"

#include <atomic>
#include <climits>
#include <gtest/gtest.h>

namespace {

/// Answers requests for records as the server does, from texts in memory: record n has uid n + 1,
/// and a reply ends once it holds `budget` bytes of them.
struct Server {
    std::vector<std::string> texts;
    size_t budget = 512 * 1024;
    /// The reply that holds the uid of this record lacks the record and those after it.
    int32 damaged = -1;
    /// A reply that would hold this record fails the check of messages from another process.
    int32 refused = -1;
    /// Requests from this position on find the server gone.
    int32 endsAt = INT32_MAX;
    /// Each reply holds this many records more than were asked for.
    int32 extra = 0;
    mutable std::atomic<int32> asked = 0;

    status_t Ask(int32 position, int32 count, BMessage& reply) const {
        ++asked;
        reply.MakeEmpty();
        if (position >= endsAt)
            return B_BAD_PORT_ID;
        size_t bytes = 0;
        for (int32 index = position; index < position + count + extra && bytes < budget; ++index) {
            if (index >= std::ssize(texts))
                return index > position ? B_OK : DB_NOT_HELD;
            reply.AddInt32("u", index + 1);
            if (index == damaged)
                break;
            BMessage record;
            record.AddString("text", texts[index]);
            reply.AddMessage("d", &record);
            bytes += texts[index].size();
        }
        const int32 end = position + reply.CountItems("u");
        return refused >= position && refused < end ? B_BAD_DATA : B_OK;
    }

    /// The requests of a walk that asks for 256 at a time and waits for each reply.
    int32 RequestsOneByOne() const {
        int32 requests = 1;
        for (int32 position = 0; position < std::ssize(texts); ++requests) {
            BMessage reply;
            if (Ask(position, 256, reply) != B_OK)
                break;
            position += reply.CountItems("u");
        }
        asked = 0;
        return requests;
    }
};

std::vector<std::string> Texts(int32 count, size_t (*sizeOf)(int32 position)) {
    std::vector<std::string> texts;
    for (int32 position = 0; position < count; ++position)
        texts.emplace_back(sizeOf(position), static_cast<char>('a' + position % 26));
    return texts;
}

size_t Small(int32) {
    return 20;
}

/// From 1 to 9 KB, so that replies of 64 KB are cut short after differing counts.
size_t Varied(int32 position) {
    return 1000 + position * 7919 % 8000;
}

size_t Even(int32) {
    return 2000;
}

/// Whether the stream reads the records out of the replies or leaves that to the caller, which then
/// reads them in turn.
constexpr RecordStream::Reading kReadings[] = {RecordStream::Reading::Beforehand,
                                               RecordStream::Reading::ByTaker};

/// One record fills a reply on its own.
size_t OneHuge(int32 position) {
    return position == 40 ? 100'000 : 100;
}

} // namespace

TEST(RecordStream, HandsOverEveryRecordOnceInOrderWhereverRepliesEnd) {
    struct Case {
        const char* name;
        int32 records;
        size_t (*sizeOf)(int32);
        size_t budget;
        /// Few requests are thrown away: records of like size keep the guesses right.
        bool fewWasted;
    };
    const Case cases[] = {
        {"no record", 0, Small, 512 * 1024, true},
        {"one", 1, Small, 512 * 1024, true},
        {"one request full", 256, Small, 512 * 1024, true},
        {"one more than a request", 257, Small, 512 * 1024, true},
        {"several", 1000, Small, 512 * 1024, true},
        {"cut short unevenly", 700, Varied, 64 * 1024, false},
        {"cut short evenly", 700, Even, 64 * 1024, true},
        {"a record that fills a reply", 3000, OneHuge, 64 * 1024, false},
    };
    for (const auto reading : kReadings)
        for (const Case& test : cases) {
            Server server{.texts = Texts(test.records, test.sizeOf), .budget = test.budget};
            const int32 oneByOne = server.RequestsOneByOne();
            int32 taken = 0;
            bool inOrder = true;
            RecordStream stream([&](int32 position, int32 count,
                                    BMessage& reply) { return server.Ask(position, count, reply); },
                                256, reading);
            const status_t status = stream.HandOver([&](uint32 uid, const BMessage& record) {
                ++taken;
                inOrder = inOrder && uid == static_cast<uint32>(taken) &&
                          record.FindString("text") == server.texts[uid - 1];
            });
            EXPECT_EQ(status, B_OK) << test.name;
            EXPECT_EQ(taken, test.records) << test.name;
            EXPECT_TRUE(inOrder) << test.name;
            if (test.fewWasted) {
                EXPECT_LE(server.asked, oneByOne * 3 / 2 + 2) << test.name;
            }
        }
}

TEST(RecordStream, StopsAtTheFirstRecordThatCannotBeUsed) {
    struct Case {
        const char* name;
        Server server;
        status_t status;
        int32 taken;
    };
    Case cases[] = {
        {"damaged first", {.texts = Texts(600, Small), .damaged = 0}, DB_DAMAGED, 0},
        {"damaged amid a reply", {.texts = Texts(600, Small), .damaged = 300}, DB_DAMAGED, 300},
        {"damaged where a reply was cut short",
         {.texts = Texts(600, Even), .budget = 64 * 1024, .damaged = 33},
         DB_DAMAGED,
         33},
        {"reply refused", {.texts = Texts(600, Small), .refused = 300}, B_BAD_DATA, 256},
        // The request from 256 on was answered, the next was not.
        {"server gone", {.texts = Texts(1000, Small), .endsAt = 400}, B_BAD_PORT_ID, 512},
        {"more than asked for", {.texts = Texts(600, Small), .extra = 1}, B_BAD_DATA, 0},
    };
    for (const auto reading : kReadings)
        for (Case& test : cases) {
            int32 taken = 0;
            bool inOrder = true;
            RecordStream stream(
                [&](int32 position, int32 count, BMessage& reply) {
                    return test.server.Ask(position, count, reply);
                },
                256, reading);
            const status_t status = stream.HandOver([&](uint32 uid, const BMessage&) {
                inOrder = inOrder && uid == static_cast<uint32>(++taken);
            });
            EXPECT_EQ(status, test.status) << test.name;
            EXPECT_EQ(taken, test.taken) << test.name;
            EXPECT_TRUE(inOrder) << test.name;
        }
}
