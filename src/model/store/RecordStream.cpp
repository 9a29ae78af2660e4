#include "model/store/RecordStream.h"

#include "codes/Codes.h"

#include <algorithm>
#include <cstring>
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
    explicit Asker(const RecordStream::Ask& ask) : m_ask(ask), m_thread([this] { Run(); }) {}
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
        }
        m_changed.notify_all();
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
            lock.unlock();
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
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace

void Delivery::Unpack(status_t replyStatus, const BMessage& reply) {
    status = replyStatus;
    answered = 0;
    readable = 0;
    if (status != B_OK)
        return;
    const BMessage::Items uidItems = reply.FindItems("u", B_INT32_TYPE);
    if (uidItems.Count() == 0) {
        status = B_BAD_DATA;
        return;
    }
    answered = uidItems.Count();
    if (records.size() < static_cast<size_t>(answered)) {
        uids.resize(answered);
        records.resize(answered);
    }
    // Found once for the whole reply: by name, each read would look the field up again.
    const BMessage::Items recordItems = reply.FindItems("d", B_MESSAGE_TYPE);
    for (; readable < answered &&
           reply.FindMessage(recordItems, readable, &records[readable]) == B_OK;
         ++readable)
        std::memcpy(&uids[readable], uidItems.At(readable).data(), sizeof(uint32));
}

RecordStream::RecordStream(Ask ask, int32 mostPerRequest)
    : m_ask(std::move(ask)), m_mostPerRequest(std::max(mostPerRequest, 1)),
      m_thread([this] { Run(); }) {}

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

void RecordStream::Run() {
    struct Request {
        int32 position = 0;
        int32 count = 0;
    };
    // Request n goes to asker n % kInFlight and fills reply n % (kInFlight + 1): the one more is
    // the reply whose records are being taken out while the others are on their way.
    std::array<BMessage, kInFlight + 1> replies;
    std::array<Request, kInFlight + 1> requests;
    std::array<std::optional<Asker>, kInFlight> askers;
    for (std::optional<Asker>& asker : askers)
        asker.emplace(m_ask);

    int32 next = 0;  // The first record not yet handed on.
    int32 guess = 0; // Where the next request begins.
    int32 count = m_mostPerRequest;
    int32 wholeInARow = 0;
    size_t sent = 0;
    const auto send = [&] {
        const size_t slot = sent % replies.size();
        requests[slot] = {guess, count};
        askers[sent % kInFlight]->Start(guess, count, replies[slot]);
        guess += count;
        ++sent;
    };
    while (sent < kInFlight)
        send();

    for (size_t received = 0;; ++received) {
        status_t status = askers[received % kInFlight]->Wait();
        const Request request = requests[received % replies.size()];
        const BMessage& reply = replies[received % replies.size()];
        // Asked on the guess that a reply before it would be whole, which it was not.
        if (request.position != next) {
            send();
            continue;
        }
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
        {
            std::unique_lock lock(m_mutex);
            m_changed.wait(
                lock, [this] { return m_stopping || m_filled - m_taken < m_deliveries.size(); });
            if (m_stopping)
                return;
        }
        Delivery& delivery = m_deliveries[m_filled % m_deliveries.size()];
        delivery.Unpack(status, reply);
        {
            const std::lock_guard lock(m_mutex);
            ++m_filled;
        }
        m_changed.notify_all();
        if (delivery.status != B_OK || delivery.readable < delivery.answered)
            return;
    }
}
