#include "model/store/RestoringCrew.h"

#include <algorithm>

namespace {

/// Indexes taken at a time: few enough that the threads end close together, enough that taking
/// them costs little beside restoring as many records.
constexpr int32 kShare = 8;
/// Fewer than this are not worth waking a worker for.
constexpr int32 kLeastShared = 2 * kShare;

} // namespace

RestoringCrew::RestoringCrew(int32 workers) {
    const auto cores = static_cast<int32>(std::thread::hardware_concurrency());
    workers = std::min(workers, cores - 1);
    for (int32 worker = 0; worker < workers; ++worker)
        m_workers.emplace_back([this] { WorkAlong(); });
}

RestoringCrew::~RestoringCrew() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    for (std::thread& worker : m_workers)
        worker.join();
}

void RestoringCrew::ForEach(int32 count, const std::function<void(int32 index)>& work) {
    if (m_workers.empty() || count < kLeastShared) {
        for (int32 index = 0; index < count; ++index)
            work(index);
        return;
    }
    {
        const std::lock_guard lock(m_mutex);
        m_work = &work;
        m_count = count;
        m_next.store(0, std::memory_order_relaxed);
        m_finished.store(0, std::memory_order_relaxed);
        ++m_round;
    }
    m_changed.notify_all();
    TakeShares(work, count);
    // Only for the workers that took part: one that the system has not yet let run is not waited
    // for, and finds the round over when it comes.
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [&] { return m_finished == count && m_taking == 0; });
    m_work = nullptr;
}

void RestoringCrew::WorkAlong() {
    uint64 done = 0;
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [&] { return m_stopping || m_round != done; });
        if (m_stopping)
            return;
        done = m_round;
        if (!m_work || m_finished.load(std::memory_order_acquire) == m_count)
            continue;
        const std::function<void(int32)>& work = *m_work;
        const int32 count = m_count;
        ++m_taking;
        lock.unlock();
        TakeShares(work, count);
        lock.lock();
        if (--m_taking == 0)
            m_changed.notify_all();
    }
}

void RestoringCrew::TakeShares(const std::function<void(int32)>& work, int32 count) {
    for (int32 first = m_next.fetch_add(kShare, std::memory_order_relaxed); first < count;
         first = m_next.fetch_add(kShare, std::memory_order_relaxed)) {
        const int32 end = std::min(first + kShare, count);
        for (int32 index = first; index < end; ++index)
            work(index);
        if (m_finished.fetch_add(end - first, std::memory_order_acq_rel) + end - first == count) {
            const std::lock_guard lock(m_mutex);
            m_changed.notify_all();
        }
    }
}
