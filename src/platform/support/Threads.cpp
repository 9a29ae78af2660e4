/*
 * Starts, halts, ends and identifies threads, mostly by handing the work to the `SpawnedThread`
 * that `Find` returns for an id. A thread without one can only be suspended or resumed, by a
 * signal to its whole process. The ids of the calling thread are cached per thread, and the cache
 * is emptied in a forked child.
 */
#include "platform/support/Threads.h"

#include "platform/support/SpawnedThread.h"

#include <csignal>
#include <thread>
#include <unistd.h>

namespace {

// Locks and messengers ask for these all the time, and each would be a system call.
thread_local thread_id cachedThread = 0;
thread_local team_id cachedTeam = 0;

void CacheIds() {
    cachedThread = gettid();
    cachedTeam = getpid();
    // The static registers the handler once per process. Clearing the thread id alone is enough,
    // since both getters test it and then refresh both ids.
    [[maybe_unused]] static const int refreshAfterFork =
        pthread_atfork(nullptr, nullptr, [] { cachedThread = 0; });
}

status_t SetSuspended(thread_id thread, bool suspended) {
    if (const auto spawned = SpawnedThread::Find(thread)) {
        spawned->SetSuspended(suspended);
        return B_OK;
    }
    thread_info info;
    if (get_thread_info(thread, &info) != B_OK)
        return B_BAD_THREAD_ID;
    // `SIGSTOP` halts a whole process, so here it would halt the caller too.
    if (info.team == current_team())
        return B_NOT_ALLOWED;
    return kill(info.team, suspended ? SIGSTOP : SIGCONT) == 0 ? B_OK : B_PERMISSION_DENIED;
}

} // namespace

thread_id current_thread() {
    if (cachedThread == 0)
        CacheIds();
    return cachedThread;
}

team_id current_team() {
    if (cachedThread == 0)
        CacheIds();
    return cachedTeam;
}

thread_id spawn_thread(thread_func function, const char* name, int32 priority, void* data) {
    return function ? SpawnedThread::Spawn(function, name, priority, data) : B_BAD_VALUE;
}

status_t wait_for_thread(thread_id thread, status_t* result) {
    const auto spawned = SpawnedThread::Find(thread);
    // A thread that joined itself would wait forever.
    if (!spawned || thread == current_thread())
        return B_BAD_THREAD_ID;
    // A thread that was spawned but never resumed would otherwise not reach its end, and `Join`
    // would not return.
    spawned->SetSuspended(false);
    const status_t status = spawned->Join();
    if (result)
        *result = status;
    return B_OK;
}

status_t kill_thread(thread_id thread) {
    const auto spawned = SpawnedThread::Find(thread);
    if (!spawned)
        return B_BAD_THREAD_ID;
    spawned->RequestStop();
    spawned->Join();
    return B_OK;
}

bool thread_should_stop() {
    SpawnedThread* spawned = SpawnedThread::Current();
    return spawned && spawned->ShouldStop();
}

status_t suspend_thread(thread_id thread) {
    return SetSuspended(thread, true);
}

status_t resume_thread(thread_id thread) {
    return SetSuspended(thread, false);
}

status_t set_thread_priority(thread_id thread, int32 priority) {
    const auto spawned = SpawnedThread::Find(thread);
    return spawned ? spawned->ExchangePriority(priority) : B_BAD_THREAD_ID;
}

status_t snooze(bigtime_t duration) {
    if (SpawnedThread* spawned = SpawnedThread::Current())
        return spawned->Sleep(duration) ? B_OK : B_CANCELED;
    // Threads that did not come from `spawn_thread`, such as the main one, sleep the full time and
    // cannot be canceled.
    std::this_thread::sleep_for(std::chrono::microseconds(duration));
    return B_OK;
}
