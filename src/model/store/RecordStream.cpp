#include "model/store/RecordStream.h"

#include "codes/Codes.h"
#include "platform/support/Heap.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>

namespace {

/// Requests on their way at once.
constexpr size_t kInFlight = 2;
/// After a reply cut short, requests ask for as many records as came; after this many replies in a
/// row that held all they asked for, for twice as many again.
constexpr int32 kWholeBeforeGrowing = 8;

/// Sends one request at a time on a thread of its own, which lasts as long as it does, so that a
/// long stream of replies wakes that one thread rather than starting one for each.
class Asker {
public:
    /// Borrows `ask`, which must outlast it.
    explicit Asker(const RecordStream::Ask& ask)
        : m_ask(ask), m_thread([this] {
              // Each reply is copied into memory of this thread's.
              UseLargePagesForThreadHeap();
              Run();
          }) {}
    /// Waits for a request on its way, if any.
    ~Asker() {
        {
            const std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_changed.notify_all();
        m_thread.join();
    }
    Asker(const Asker&) = delete;
    Asker& operator=(const Asker&) = delete;

    /// The reply is filled in by the time `Wait` returns.
    void Start(int32 position, int32 count, BMessage& reply) {
        {
            const std::lock_guard lock(m_mutex);
            m_position = position;
            m_count = count;
            m_reply = &reply;
            m_asking = true;
            m_taken = false;
        }
        m_changed.notify_all();
    }

    /// Waits until the asker's thread has begun on the request that `Start` gave it.
    void WaitUntilTaken() {
        std::unique_lock lock(m_mutex);
        m_awaitingTaken = true;
        m_changed.wait(lock, [this] { return m_taken; });
        m_awaitingTaken = false;
    }

    status_t Wait() {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return !m_asking; });
        return m_status;
    }

private:
    void Run() {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_changed.wait(lock, [this] { return m_stopping || m_asking; });
            if (m_stopping)
                return;
            const int32 position = m_position;
            const int32 count = m_count;
            BMessage& reply = *m_reply;
            m_taken = true;
            // Otherwise the caller waits for the reply, and would only be woken for nothing.
            const bool tell = m_awaitingTaken;
            lock.unlock();
            if (tell)
                m_changed.notify_all();
            const status_t status = m_ask(position, count, reply);
            lock.lock();
            m_status = status;
            m_asking = false;
            m_changed.notify_all();
        }
    }

    const RecordStream::Ask& m_ask;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int32 m_position = 0;
    int32 m_count = 0;
    BMessage* m_reply = nullptr;
    status_t m_status = B_OK;
    bool m_asking = false;
    bool m_taken = false;
    bool m_awaitingTaken = false;
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace

void Delivery::Receive(status_t replyStatus, const BMessage& received) {
    status = replyStatus;
    answered = 0;
    readable = 0;
    reply = nullptr;
    flatRecords.reset();
    if (status != B_OK)
        return;
    const BMessage::Items uidItems = received.FindItems("u", B_INT32_TYPE);
    if (uidItems.Count() == 0) {
        status = B_BAD_DATA;
        return;
    }
    answered = uidItems.Count();
    if (uids.size() < static_cast<size_t>(answered))
        uids.resize(answered);
    for (int32 index = 0; index < answered; ++index)
        std::memcpy(&uids[index], uidItems.At(index).data(), sizeof(uint32));
    reply = &received;
    // Found once for the whole reply: by name, each read would look the field up again.
    flatRecords = received.FindItems("d", B_MESSAGE_TYPE);
}

void Delivery::Unpack() {
    if (records.size() < static_cast<size_t>(answered))
        records.resize(answered);
    for (; readable < answered && Read(readable, records[readable]) == B_OK; ++readable) {
    }
    // Read out whole, so that the reply may go.
    reply = nullptr;
}

status_t Delivery::Read(int32 index, BMessage& record) const {
    if (index < readable) {
        record = records[index];
        return B_OK;
    }
    if (!reply || index >= answered)
        return B_BAD_INDEX;
    return reply->FindMessage(*flatRecords, index, &record);
}

namespace {

/// Where the stream's own thread reads the records out of the replies, the threads that waited for
/// them take note of them, so that the stream's thread has no more to do.
RecordStream::Ask NotingAsk(RecordStream::Ask ask, RecordStream::Note note) {
    if (!note)
        return ask;
    return [ask = std::move(ask), note = std::move(note)](int32 position, int32 count,
                                                          BMessage& reply) {
        const status_t status = ask(position, count, reply);
        if (status == B_OK)
            note(reply);
        return status;
    };
}

} // namespace

RecordStream::RecordStream(Ask ask, int32 mostPerRequest, Reading reading, Note note)
    : m_ask(reading == Reading::Beforehand ? NotingAsk(std::move(ask), std::move(note))
                                           : std::move(ask)),
      m_mostPerRequest(std::max(mostPerRequest, 1)), m_reading(reading),
      m_note(reading == Reading::ByTaker ? std::move(note) : Note()), m_thread([this] {
          UseLargePagesForThreadHeap();
          Run();
      }) {}

RecordStream::~RecordStream() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

const Delivery& RecordStream::Next() {
    std::unique_lock lock(m_mutex);
    m_taken += m_handedOut;
    m_handedOut = true;
    m_changed.notify_all();
    m_changed.wait(lock, [this] { return m_filled > m_taken; });
    return m_deliveries[m_taken % m_deliveries.size()];
}

status_t RecordStream::HandOver(const std::function<void(uint32 uid, const BMessage&)>& take) {
    return HandOverRuns([&take](const uint32* uids, const BMessage* records, int32 count) {
        for (int32 index = 0; index < count; ++index)
            take(uids[index], records[index]);
    });
}

status_t RecordStream::HandOverRuns(const TakeRun& take) {
    if (m_reading == Reading::ByTaker) {
        std::vector<BMessage> records;
        return HandOverFlat([&](const FlatRecords& flat) {
            records.resize(std::max<size_t>(records.size(), flat.Count()));
            int32 readable = 0;
            while (readable < flat.Count() && flat.Read(readable, records[readable]) == B_OK)
                ++readable;
            if (readable > 0)
                take(flat.Uids(), records.data(), readable);
            return readable;
        });
    }
    for (;;) {
        const Delivery& delivery = Next();
        if (delivery.status != B_OK)
            return delivery.status == DB_NOT_HELD ? B_OK : delivery.status;
        if (delivery.readable > 0)
            take(delivery.uids.data(), delivery.records.data(), delivery.readable);
        if (delivery.readable < delivery.answered)
            return DB_DAMAGED;
    }
}

status_t RecordStream::HandOverFlat(const TakeFlat& take) {
    for (;;) {
        const Delivery& delivery = Next();
        if (delivery.status != B_OK)
            return delivery.status == DB_NOT_HELD ? B_OK : delivery.status;
        if (take(FlatRecords(delivery)) < delivery.answered)
            return DB_DAMAGED;
    }
}

void RecordStream::Run() {
    struct Request {
        int32 position = 0;
        int32 count = 0;
        std::unique_ptr<BMessage> reply;
    };
    // Replies come back here once read, to be filled again: one is being taken out while the
    // others are on their way, and when the caller reads them, a delivery holds its reply until it
    // is given back.
    std::vector<std::unique_ptr<BMessage>> spare;
    const auto reuse = [&spare](std::unique_ptr<BMessage>& reply) {
        if (reply)
            spare.push_back(std::move(reply));
    };
    // Request n goes to asker n % kInFlight.
    std::array<Request, kInFlight> requests;
    std::array<std::optional<Asker>, kInFlight> askers;
    for (std::optional<Asker>& asker : askers)
        asker.emplace(m_ask);

    int32 next = 0;  // The first record not yet handed on.
    int32 guess = 0; // Where the next request begins.
    int32 count = m_mostPerRequest;
    int32 wholeInARow = 0;
    size_t sent = 0;
    const auto send = [&] {
        Request& request = requests[sent % kInFlight];
        request.position = guess;
        request.count = count;
        if (spare.empty()) {
            request.reply = std::make_unique<BMessage>();
        } else {
            request.reply = std::move(spare.back());
            spare.pop_back();
        }
        askers[sent % kInFlight]->Start(guess, count, *request.reply);
        guess += count;
        ++sent;
    };
    // The server answers in the order the requests reach it. Sent from two threads woken at once,
    // the second request would often come first, and the first reply wait for it to be answered.
    // The second only has to come before the first is answered, so it can wait until the first is
    // being sent.
    send();
    askers[0]->WaitUntilTaken();
    while (sent < kInFlight)
        send();

    for (size_t received = 0;; ++received) {
        status_t status = askers[received % kInFlight]->Wait();
        Request& slot = requests[received % kInFlight];
        Request request{slot.position, slot.count, std::move(slot.reply)};
        // Asked on the guess that a reply before it would be whole, which it was not.
        if (request.position != next) {
            send();
            if (status == B_OK && m_note)
                m_note(*request.reply);
            spare.push_back(std::move(request.reply));
            continue;
        }
        const BMessage& reply = *request.reply;
        const int32 answered = status == B_OK ? reply.CountItems("u") : 0;
        // More than was asked for would make the requests on their way overlap what it holds.
        if (answered > request.count)
            status = B_BAD_DATA;
        if (status == B_OK && answered > 0) {
            next += answered;
            if (answered < request.count) {
                guess = next;
                count = answered;
                wholeInARow = 0;
            } else if (++wholeInARow >= kWholeBeforeGrowing && count < m_mostPerRequest) {
                count = std::min(m_mostPerRequest, count * 2);
                wholeInARow = 0;
            }
            send();
        }
        // Here rather than on the thread that waited for it, which is then free for the next.
        if (status == B_OK && m_note)
            m_note(reply);
        {
            std::unique_lock lock(m_mutex);
            m_changed.wait(
                lock, [this] { return m_stopping || m_filled - m_taken < m_deliveries.size(); });
            if (m_stopping)
                return;
        }
        Delivery& delivery = m_deliveries[m_filled % m_deliveries.size()];
        // Given back by now.
        reuse(delivery.held);
        delivery.held = std::move(request.reply);
        delivery.Receive(status, *delivery.held);
        if (m_reading == Reading::Beforehand) {
            delivery.Unpack();
            reuse(delivery.held);
        }
        // A uid without its record would be the last the caller can read.
        const bool cut =
            m_reading == Reading::Beforehand
                ? delivery.readable < delivery.answered
                : delivery.flatRecords && delivery.flatRecords->Count() < delivery.answered;
        {
            const std::lock_guard lock(m_mutex);
            ++m_filled;
        }
        m_changed.notify_all();
        if (delivery.status != B_OK || cut)
            return;
    }
}
