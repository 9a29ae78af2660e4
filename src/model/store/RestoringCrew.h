#pragma once

#include "model/store/RecordStream.h"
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

    /// Reading the records out of the replies as well as restoring them, two workers would set the
    /// pace of a walk of the file; with four, the server does.
    static constexpr int32 kWorkersForFetch = 4;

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

    /// As the other `Restore`, but reads each record out of its reply first, as a walk that leaves
    /// that to its caller hands them over. Gives how many, from the first on, could be read: none
    /// after the first that could not is kept.
    template <typename Record>
    int32 Restore(const FlatRecords& flat, std::vector<std::unique_ptr<Record>>& records) {
        const size_t first = records.size();
        const int32 count = flat.Count();
        records.resize(first + count);
        std::atomic<int32> readable = count;
        ForEach(count, [&](int32 index) {
            // Kept by each thread, so that reading a record into it mostly allocates nothing.
            thread_local BMessage archive;
            if (index > readable.load(std::memory_order_relaxed))
                return;
            if (flat.Read(index, archive) != B_OK) {
                for (int32 least = readable.load(std::memory_order_relaxed);
                     index < least && !readable.compare_exchange_weak(least, index);) {
                }
                return;
            }
            auto record = std::make_unique<Record>(archive);
            record->SetUid(flat.Uids()[index]);
            records[first + index] = std::move(record);
        });
        records.resize(first + readable.load());
        return readable.load();
    }

private:
    void WorkAlong();
    void TakeShares(const std::function<void(int32)>& work, int32 count, uint32 round);
    void WaitUntilFinished(int32 count);

    std::mutex m_mutex;
    /// For the workers, told of each new round, and for the caller, told of the end of one.
    std::condition_variable m_begun;
    std::condition_variable m_ended;
    const std::function<void(int32)>* m_work = nullptr;
    int32 m_count = 0;
    /// Counts the calls of `ForEach` that were shared out, so that a worker takes part in each
    /// once.
    uint32 m_round = 0;
    /// The round in the upper half and the first index that no thread has taken yet in the lower,
    /// so that a worker that comes late to a round that has ended cannot take an index of the
    /// next: the caller does not wait for it.
    std::atomic<uint64> m_next = 0;
    /// Indexes of the current round that have been worked on.
    std::atomic<int32> m_finished = 0;
    bool m_stopping = false;
    std::vector<std::thread> m_workers;
};
