#pragma once

#include "platform/app/BMessage.h"

#include <array>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

/// The records of one reply to `DB_OBTAIN`, taken out of it.
struct Delivery {
    /// Takes out the records of a reply that came with `status`.
    void Unpack(status_t status, const BMessage& reply);

    status_t status = B_OK;
    /// How many records the reply holds, and how many of them, from the first on, could be read.
    int32 answered = 0;
    int32 readable = 0;
    std::vector<uint32> uids;
    std::vector<BMessage> records;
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

    /// Asks for at most `mostPerRequest` records at a time.
    RecordStream(Ask ask, int32 mostPerRequest);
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

private:
    /// Waits for the next reply. What it gives lasts until the next call. After a delivery that
    /// failed or holds a record that could not be read, there is no other.
    const Delivery& Next();
    void Run();

    Ask m_ask;
    const int32 m_mostPerRequest;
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
