/*
 * Judges messages between applications, and the reading of their fields, mostly in units of bare
 * socket exchanges. A forked process echoes requests while this one asks and waits, which gives
 * the cost of a round trip and of an idle server. The remaining limits work on messages within
 * this process and count its processor time alone.
 */
#include "ExchangeUnit.h"
#include "Limit.h"
#include "platform/app/BApplication.h"
#include "platform/app/BMessage.h"
#include "platform/app/BRoster.h"

#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr const char* kSignature = "application/x-bench-echo";
constexpr int kRounds = 2000;

class EchoApplication : public BApplication {
public:
    EchoApplication() : BApplication(kSignature) {}

    // Sends the request itself back, so the payload crosses in both directions.
    void MessageReceived(BMessage* message) override { message->SendReply(message); }
};

/// An `EchoApplication` in a process of its own.
class EchoServer {
public:
    EchoServer() : m_team(fork()) {
        if (m_team == 0) {
            EchoApplication().Run();
            // The child must end here, or it would return from the constructor and go on with the
            // benchmarks as a second copy of the parent.
            _exit(0);
        }
        // The messenger finds its target by signature, so it can be made only once the child has
        // registered.
        while (!be_roster->IsRunning(kSignature))
            snooze(1000);
        m_messenger = BMessenger(kSignature);
        m_request.AddString("payload", std::string(2048, 'x'));
    }

    ~EchoServer() {
        m_messenger.SendMessage(B_QUIT_REQUESTED);
        // Waits until the child has ended, so that the next server does not take this one, still
        // running under the same signature, for its own child.
        waitpid(m_team, nullptr, 0);
    }

    void Ask() const {
        if (BMessage reply; m_messenger.SendMessage(&m_request, &reply) != B_OK)
            std::abort();
    }

    team_id Team() const { return m_team; }

private:
    team_id m_team;
    BMessenger m_messenger;
    BMessage m_request;
};

std::vector<std::string> FieldNames() {
    std::vector<std::string> names;
    names.reserve(100);
    for (int index = 0; index < 100; ++index)
        names.push_back("field_" + std::to_string(index));
    return names;
}

double ParallelArraySeconds(int32 count) {
    // Kept between rounds, or the figure would mostly be the kernel's cost of fresh pages.
    BMessage list;
    return ThreadSeconds([&] {
        list.MakeEmpty();
        for (int32 index = 0; index < count; ++index) {
            list.AddInt32("uid", index);
            list.AddString("name", "Ann Example");
            list.AddBool("deleted", false);
        }
        for (int32 index = 0; index < count; ++index) {
            // Looks up each value by name and position; if that walked the earlier values, the
            // loop would cost the square of the count.
            if (list.FindInt32("uid", index) != index || !list.FindString("name", index))
                std::abort();
        }
    });
}

} // namespace

LIMIT(two_way_send_in_exchanges, 0.6) {
    const EchoServer server;
    const auto ask = [&] {
        for (int round = 0; round < kRounds; ++round)
            server.Ask();
    };
    // Polling pays only while each process has a processor, which can take a while to come about.
    return Seconds(ask, 40) / ExchangeSeconds(kRounds);
}

LIMIT(idle_share_of_a_processor, 0.001) {
    const EchoServer server;
    server.Ask();
    // Lets the work that follows a reply die down first. The limit then allows 1 ms of processor
    // time in the measured second.
    snooze(100'000);
    return ProcessorShare(server.Team());
}

LIMIT(read_100_fields_in_exchanges, 0.25) {
    const std::vector<std::string> names = FieldNames();
    BMessage record;
    for (const std::string& name : names)
        record.AddString(name.c_str(), "Ann Example");
    std::string flat(record.FlattenedSize(), '\0');
    record.Flatten(flat.data(), std::ssize(flat));

    return ThreadSeconds([&] {
               for (int round = 0; round < kRounds; ++round) {
                   // A new message each round, so that nothing an earlier round found can speed up
                   // the lookups. The 2,000 rounds make 200,000 of them.
                   BMessage read;
                   read.Unflatten(flat.data(), std::ssize(flat));
                   for (const std::string& name : names) {
                       if (!read.FindString(name.c_str()))
                           std::abort();
                   }
               }
           }) /
           ExchangeSeconds(kRounds);
}

// Linear work gives 10 and quadratic work 100.
LIMIT(parallel_arrays_tenfold, 20) {
    return ParallelArraySeconds(50'000) / ParallelArraySeconds(5'000);
}
