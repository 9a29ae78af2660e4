#pragma once

#include "platform/support/Threads.h"

#include <condition_variable>
#include <memory>
#include <string>

/// What stands behind `spawn_thread`: a thread that halts and stops only where it chooses to.
class SpawnedThread {
public:
    static thread_id Spawn(thread_func function, const char* name, int32 priority, void* data);
    static std::shared_ptr<SpawnedThread> Find(thread_id thread);
    /// Null on any other kind of thread.
    static SpawnedThread* Current();

    void SetSuspended(bool suspended);
    int32 ExchangePriority(int32 priority);
    void RequestStop();
    bool ShouldStop();
    /// Waits for the end and forgets the thread. Returns the thread's result.
    status_t Join();
    /// False when the thread is asked to stop.
    bool Sleep(bigtime_t duration);
    /// Adds what the kernel does not know. False once the thread has ended.
    bool Describe(thread_info* info);

private:
    void Run(thread_func function, void* data);

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::string m_name;
    thread_id m_id = -1;
    int32 m_priority = B_NORMAL_PRIORITY;
    status_t m_result = B_CANCELED;
    bool m_started = false;
    bool m_suspended = true;
    bool m_asleep = false;
    bool m_stopping = false;
    bool m_ended = false;
};

/// Names the calling thread for debuggers and process lists.
void NameCurrentThread(const char* name);
