#pragma once

#include "platform/app/BMessage.h"

#include <array>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

/// The records of one reply to `DB_OBTAIN`, taken out of it.
struct Delivery {
    /// Takes note of the records of a reply that came with `status`, which must outlast what is
    /// read of it. None is read out of it yet: `readable` stays 0.
    void Receive(status_t status, const BMessage& reply);
    /// Reads the records out of the reply that `Receive` took note of, from the first on, until one
    /// cannot be read.
    void Unpack();
    /// Reads one of the records of the reply; fails for one that cannot be read, as `Unpack` stops
    /// at it. Threads may read records of one reply at once.
    status_t Read(int32 index, BMessage& record) const;

    status_t status = B_OK;
    /// How many records the reply holds, and how many of them, from the first on, could be read.
    int32 answered = 0;
    int32 readable = 0;
    std::vector<uint32> uids;
    std::vector<BMessage> records;
    /// The reply that `Receive` took note of, and its records, still flattened.
    const BMessage* reply = nullptr;
    std::optional<BMessage::Items> flatRecords;
    /// The reply, for as long as its records are read out of it, by the caller: it may outlast the
    /// walk that brought it.
    std::unique_ptr<BMessage> held;
};

/// The records of one reply as they came, still flattened, for a caller that reads them out of it
/// on threads of its own. It lasts until that caller returns.
class FlatRecords {
public:
    explicit FlatRecords(const Delivery& delivery) : m_delivery(delivery) {}

    /// Every record that the reply has a uid for, whether or not it can be read.
    int32 Count() const { return m_delivery.answered; }
    const uint32* Uids() const { return m_delivery.uids.data(); }
    /// Any thread may call it, and several at once.
    status_t Read(int32 index, BMessage& record) const { return m_delivery.Read(index, record); }

private:
    const Delivery& m_delivery;
};

/// Asks for the records of a kind a reply at a time, and takes each reply's records out, on
/// threads of its own while the caller is handed those of the reply before.
///
/// Two requests are on their way at once, so that the server reads the next records while the
/// reply before is carried and checked. The second asks from where the first would end if it came
/// back whole; a reply that the server cut short shows that guess wrong, and its successor is
/// thrown away and asked again. A reply is only handed on when its request began at the first
/// record not yet handed on, so none is left out or handed on twice.
class RecordStream {
public:
    /// Fills in the reply to a request for at most `count` records from `position` on.
    using Ask = std::function<status_t(int32 position, int32 count, BMessage& reply)>;

    /// Who reads the records out of the replies: the stream's own thread, for `HandOver` and
    /// `HandOverRuns`, or the caller of `HandOverFlat`.
    enum class Reading { Beforehand, ByTaker };

    /// Told of each reply that came whole, before any of its records is handed over: on the thread
    /// that waited for it, or where the caller reads the records, on the stream's own thread once
    /// the next request is on its way.
    using Note = std::function<void(const BMessage& reply)>;

    /// Asks for at most `mostPerRequest` records at a time.
    RecordStream(Ask ask, int32 mostPerRequest, Reading reading = Reading::Beforehand,
                 Note note = {});
    ~RecordStream();
    RecordStream(const RecordStream&) = delete;
    RecordStream& operator=(const RecordStream&) = delete;

    /// Hands over every record of the kind, in order. `DB_DAMAGED` after a record that could not
    /// be read, of which none after it is handed over; otherwise the failure of a request, or
    /// `B_OK` at the end of the kind.
    [[nodiscard]] status_t HandOver(const std::function<void(uint32 uid, const BMessage&)>& take);
    /// As `HandOver`, but a reply's readable records at a time, as `count` uids and as many
    /// records beside them, which last until `take` returns.
    using TakeRun = std::function<void(const uint32* uids, const BMessage* records, int32 count)>;
    [[nodiscard]] status_t HandOverRuns(const TakeRun& take);
    /// As `HandOverRuns`, but each reply's records as they came, for a stream that leaves reading
    /// them to its caller. `take` gives back how many of them, from the first on, could be read:
    /// after fewer than all, `DB_DAMAGED`, and nothing more is handed over.
    using TakeFlat = std::function<int32(const FlatRecords& records)>;
    [[nodiscard]] status_t HandOverFlat(const TakeFlat& take);

private:
    /// Waits for the next reply. What it gives lasts until the next call. After a delivery that
    /// failed or holds a record that could not be read, there is no other.
    const Delivery& Next();
    void Run();

    Ask m_ask;
    const int32 m_mostPerRequest;
    const Reading m_reading;
    const Note m_note;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    /// One is filled while the caller is handed the other.
    std::array<Delivery, 2> m_deliveries;
    /// Deliveries filled and given back, counted from the start.
    size_t m_filled = 0;
    size_t m_taken = 0;
    bool m_handedOut = false;
    bool m_stopping = false;
    std::thread m_thread;
};
