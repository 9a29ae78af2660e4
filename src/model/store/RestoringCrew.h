#pragma once

#include "platform/app/BMessage.h"
#include "platform/support/Types.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

/// Threads that share out work on the records of a reply with the thread that reads the replies,
/// such as restoring them, and that last as long as the walk, so that each reply wakes the same
/// few threads rather than starting new ones.
class RestoringCrew {
public:
    /// With `workers` threads besides the caller's, none of them on a machine of one core.
    explicit RestoringCrew(int32 workers);
    /// Waits for the workers to end.
    ~RestoringCrew();
    RestoringCrew(const RestoringCrew&) = delete;
    RestoringCrew& operator=(const RestoringCrew&) = delete;

    /// Beyond two workers the server, not the restoring, sets the pace of a walk of the file.
    static constexpr int32 kWorkersForFetch = 2;

    /// Calls `work` once for each index below `count`, on this thread and on the workers, and
    /// returns once every call has returned. Calls for different indexes may run at once. Only
    /// one thread may call it at a time.
    void ForEach(int32 count, const std::function<void(int32 index)>& work);

    /// Restores a run of records, as a walk of the file hands them over, each into a slot of its
    /// own after those `records` holds already, so that they stay in order.
    template <typename Record>
    void Restore(const uint32* uids, const BMessage* archives, int32 count,
                 std::vector<std::unique_ptr<Record>>& records) {
        const size_t first = records.size();
        records.resize(first + count);
        ForEach(count, [&](int32 index) {
            auto record = std::make_unique<Record>(archives[index]);
            record->SetUid(uids[index]);
            records[first + index] = std::move(record);
        });
    }

private:
    void WorkAlong();
    void TakeShares(const std::function<void(int32)>& work, int32 count);

    std::mutex m_mutex;
    std::condition_variable m_changed;
    const std::function<void(int32)>* m_work = nullptr;
    int32 m_count = 0;
    /// The first index that no thread has taken yet.
    std::atomic<int32> m_next = 0;
    /// Counts the calls of `ForEach` that were shared out, so that a worker takes part in each
    /// once.
    uint64 m_round = 0;
    /// Workers that have not yet finished their part of the current round.
    size_t m_busy = 0;
    bool m_stopping = false;
    std::vector<std::thread> m_workers;
};
