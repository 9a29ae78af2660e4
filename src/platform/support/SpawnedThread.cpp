/*
 * Runs each spawned function on a detached thread whose state lives in a shared object, found by
 * id through one table. `Spawn` returns once the thread has told its id, but the function waits
 * until `SetSuspended(false)` starts it. Later requests only set flags and wake the waiters, and
 * take effect where the thread sleeps or asks. `Join` takes the object out of the table. No method
 * holds the table's mutex and an object's at once.
 */
#include "platform/support/SpawnedThread.h"

#include "platform/support/TimedWait.h"

#include <cstdio>
#include <sys/prctl.h>
#include <thread>
#include <unordered_map>
#include <utility>

namespace {

struct Table {
    std::mutex mutex;
    std::unordered_map<thread_id, std::shared_ptr<SpawnedThread>> threads;
};

// Never destroyed, since threads may outlive main.
Table& TheTable() {
    static auto* table = new Table;
    return *table;
}

thread_local SpawnedThread* current = nullptr;

} // namespace

thread_id SpawnedThread::Spawn(thread_func function, const char* name, int32 priority, void* data) {
    const auto thread = std::make_shared<SpawnedThread>();
    thread->m_name = name ? name : "";
    thread->m_priority = priority;
    // The lambda copies the shared pointer, so the object lasts as long as the thread runs, even
    // after `Join` has removed it from the table.
    std::thread([=] { thread->Run(function, data); }).detach();
    {
        std::unique_lock lock(thread->m_mutex);
        thread->m_changed.wait(lock, [&] { return thread->m_id >= 0; });
    }
    const std::lock_guard lock(TheTable().mutex);
    TheTable().threads[thread->m_id] = thread;
    return thread->m_id;
}

std::shared_ptr<SpawnedThread> SpawnedThread::Find(thread_id thread) {
    const std::lock_guard lock(TheTable().mutex);
    const auto found = TheTable().threads.find(thread);
    return found == TheTable().threads.end() ? nullptr : found->second;
}

SpawnedThread* SpawnedThread::Current() {
    return current;
}

void SpawnedThread::Run(thread_func function, void* data) {
    current = this;
    NameCurrentThread(m_name.c_str());

    std::unique_lock lock(m_mutex);
    m_id = current_thread();
    m_changed.notify_all();
    m_changed.wait(lock, [this] { return m_started || m_stopping; });
    if (m_started) {
        // The function must run unlocked, since its own calls to `Sleep` and `ShouldStop` take the
        // same mutex.
        lock.unlock();
        const status_t result = function(data);
        lock.lock();
        m_result = result;
    }
    m_ended = true;
    m_changed.notify_all();
}

void SpawnedThread::SetSuspended(bool suspended) {
    const std::lock_guard lock(m_mutex);
    m_suspended = suspended;
    // Once set, this stays: a later suspension does not undo the start.
    m_started = m_started || !suspended;
    m_changed.notify_all();
}

int32 SpawnedThread::ExchangePriority(int32 priority) {
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_priority, priority);
}

void SpawnedThread::RequestStop() {
    const std::lock_guard lock(m_mutex);
    m_stopping = true;
    m_changed.notify_all();
}

bool SpawnedThread::ShouldStop() {
    const std::lock_guard lock(m_mutex);
    return m_stopping;
}

status_t SpawnedThread::Join() {
    // A thread that waited for its own end would never wake. It gets the result as it stands,
    // `B_CANCELED` until the function has returned.
    if (current != this) {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_ended; });
    }
    const std::lock_guard lock(TheTable().mutex);
    TheTable().threads.erase(m_id);
    return m_result;
}

bool SpawnedThread::Sleep(bigtime_t duration) {
    std::unique_lock lock(m_mutex);
    m_asleep = true;
    WaitUntil(m_changed, lock, DeadlineAfter(duration), [this] { return m_stopping; });
    // A suspended thread stays here past its time, until it is resumed or asked to stop.
    m_changed.wait(lock, [this] { return m_stopping || !m_suspended; });
    m_asleep = false;
    return !m_stopping;
}

bool SpawnedThread::Describe(thread_info* info) {
    const std::lock_guard lock(m_mutex);
    std::snprintf(info->name, sizeof info->name, "%s", m_name.c_str());
    info->priority = m_priority;
    if (m_suspended)
        info->state = B_THREAD_SUSPENDED;
    else if (m_asleep)
        info->state = B_THREAD_ASLEEP;
    return !m_ended;
}

void NameCurrentThread(const char* name) {
    // Linux keeps the first 15 bytes of the name; `Describe` gives it from `m_name` instead.
    prctl(PR_SET_NAME, name);
}
