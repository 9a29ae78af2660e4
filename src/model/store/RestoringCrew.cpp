#include "model/store/RestoringCrew.h"

#include "platform/support/Clock.h"
#include "platform/support/Heap.h"

#include <algorithm>

namespace {

/// The most indexes taken at a time: enough that taking them costs little beside restoring as many
/// records.
constexpr int32 kShare = 8;
/// Fewer than this are not worth waking a worker for.
constexpr int32 kLeastShared = 2 * kShare;
/// How long the caller watches for the workers' last shares before it sleeps: they end within a
/// few records of one another, and being woken would take longer than that.
constexpr bigtime_t kWatchTime = 50;

/// Shares shrink as the indexes run out, down to one, so that the threads end close together: at
/// the full size, the last share that one of them took was most of what the caller waited for.
int32 ShareOf(int32 left, int32 threads) {
    return std::clamp(left / (2 * threads), 1, kShare);
}

constexpr uint64 Next(uint32 round, int32 index) {
    return static_cast<uint64>(round) << 32 | static_cast<uint32>(index);
}

} // namespace

RestoringCrew::RestoringCrew(int32 workers) {
    // The caller restores records too.
    UseLargePagesForThreadHeap();
    const auto cores = static_cast<int32>(std::thread::hardware_concurrency());
    workers = std::min(workers, cores - 1);
    for (int32 worker = 0; worker < workers; ++worker) {
        m_workers.emplace_back([this] {
            UseLargePagesForThreadHeap();
            WorkAlong();
        });
    }
}

RestoringCrew::~RestoringCrew() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_begun.notify_all();
    for (std::thread& worker : m_workers)
        worker.join();
}

void RestoringCrew::ForEach(int32 count, const std::function<void(int32 index)>& work) {
    if (m_workers.empty() || count < kLeastShared) {
        for (int32 index = 0; index < count; ++index)
            work(index);
        return;
    }
    uint32 round = 0;
    {
        const std::lock_guard lock(m_mutex);
        m_work = &work;
        m_count = count;
        round = ++m_round;
        m_next.store(Next(round, 0), std::memory_order_relaxed);
        m_finished.store(0, std::memory_order_relaxed);
    }
    m_begun.notify_all();
    TakeShares(work, count, round);
    // Only for the indexes that were taken: a worker that the system has not yet let run is not
    // waited for, and finds the round over when it comes.
    WaitUntilFinished(count);
    const std::lock_guard lock(m_mutex);
    m_work = nullptr;
}

void RestoringCrew::WaitUntilFinished(int32 count) {
    const auto finished = [&] { return m_finished.load(std::memory_order_acquire) == count; };
    for (const bigtime_t end = system_time() + kWatchTime; system_time() < end;) {
        if (finished())
            return;
    }
    std::unique_lock lock(m_mutex);
    m_ended.wait(lock, finished);
}

void RestoringCrew::WorkAlong() {
    uint32 done = 0;
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_begun.wait(lock, [&] { return m_stopping || m_round != done; });
        if (m_stopping)
            return;
        done = m_round;
        if (!m_work)
            continue;
        const std::function<void(int32)>& work = *m_work;
        const int32 count = m_count;
        lock.unlock();
        TakeShares(work, count, done);
        lock.lock();
    }
}

void RestoringCrew::TakeShares(const std::function<void(int32)>& work, int32 count, uint32 round) {
    const auto threads = static_cast<int32>(m_workers.size() + 1);
    for (uint64 next = m_next.load(std::memory_order_relaxed);;) {
        const auto first = static_cast<int32>(next & 0xffffffff);
        if (next >> 32 != round || first >= count)
            return;
        const int32 end = first + ShareOf(count - first, threads);
        if (!m_next.compare_exchange_weak(next, Next(round, end), std::memory_order_relaxed))
            continue;
        for (int32 index = first; index < end; ++index)
            work(index);
        if (m_finished.fetch_add(end - first, std::memory_order_acq_rel) + end - first == count) {
            const std::lock_guard lock(m_mutex);
            m_ended.notify_all();
        }
        next = m_next.load(std::memory_order_relaxed);
    }
}
