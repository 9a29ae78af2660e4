#pragma once

#include "platform/support/Clock.h"

/// The kernel's thread and process ids.
using thread_id = int32;
using team_id = int32;

constexpr int32 B_LOW_PRIORITY = 5;
constexpr int32 B_NORMAL_PRIORITY = 10;
constexpr int32 B_DISPLAY_PRIORITY = 15;

enum thread_state {
    B_THREAD_RUNNING = 1,
    B_THREAD_READY,
    B_THREAD_RECEIVING,
    B_THREAD_ASLEEP,
    B_THREAD_SUSPENDED,
    B_THREAD_WAITING,
};

struct thread_info {
    thread_id thread = -1;
    team_id team = -1;
    char name[64] = {};
    thread_state state = B_THREAD_WAITING;
    int32 priority = B_NORMAL_PRIORITY;
    bigtime_t user_time = 0;
    bigtime_t kernel_time = 0;
};

struct team_info {
    team_id team = -1;
    int32 thread_count = 0;
};

using thread_func = int32 (*)(void* data);

/// The thread starts suspended. It is forgotten after `wait_for_thread` or `kill_thread`, one of
/// which must be called in the end.
thread_id spawn_thread(thread_func function, const char* name, int32 priority, void* data);
/// Resumes the thread, and waits for it to end.
status_t wait_for_thread(thread_id thread, status_t* result);

/// No thread is ever stopped from outside, since it might hold a lock. This makes
/// `thread_should_stop` true for it and its `snooze` fail with `B_CANCELED`, then waits for it to
/// end. A thread that was never resumed does not run at all.
status_t kill_thread(thread_id thread);
bool thread_should_stop();

/// A thread from `spawn_thread` halts in its next `snooze`. The threads of another program halt and
/// go on all together.
status_t suspend_thread(thread_id thread);
status_t resume_thread(thread_id thread);
/// The priority is only recorded. Returns the previous one.
status_t set_thread_priority(thread_id thread, int32 priority);

thread_id current_thread();
team_id current_team();

status_t get_thread_info(thread_id thread, thread_info* info);
/// `cookie` starts at 0. Team 0 is the calling program.
status_t get_next_thread_info(team_id team, int32* cookie, thread_info* info);
status_t get_team_info(team_id team, team_info* info);

status_t snooze(bigtime_t duration);
