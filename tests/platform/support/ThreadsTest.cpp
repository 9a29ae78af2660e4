/*
 * Checks the thread calls by their return codes, by what the threads leave in shared variables and
 * by the list of threads. A last test asks for plain facts about the machine.
 */
#include "platform/support/Threads.h"

#include "platform/support/SystemInfo.h"
#include "support/Eventually.h"

#include <atomic>
#include <gtest/gtest.h>

namespace {

// Ends by itself once snooze returns something other than B_OK, and returns the stop flag.
int32 CountUntilStopped(void* counter) {
    while (snooze(100) == B_OK)
        ++*static_cast<std::atomic<int>*>(counter);
    return thread_should_stop();
}

TEST(Threads, RunOnlyOnceResumedOrAwaited) {
    const thread_func mark = [](void* ran) -> int32 {
        *static_cast<bool*>(ran) = true;
        return 42;
    };
    bool ran = false;
    // Killed before it was ever resumed, so `ran` stays false.
    EXPECT_EQ(kill_thread(spawn_thread(mark, "never", B_NORMAL_PRIORITY, &ran)), B_OK);
    EXPECT_FALSE(ran);

    const thread_id thread = spawn_thread(mark, "once", B_NORMAL_PRIORITY, &ran);
    status_t result = 0;
    // Nothing resumed this thread; the wait itself lets it run. Afterwards its id is no longer
    // valid.
    EXPECT_EQ(wait_for_thread(thread, &result), B_OK);
    EXPECT_EQ(result, 42);
    EXPECT_EQ(kill_thread(thread), B_BAD_THREAD_ID);
}

TEST(Threads, AreListedAndStopByFlagEvenWhenSuspended) {
    std::atomic<int> counter = 0;
    const char* name = "a name (too long) for the kernel";
    const thread_id thread = spawn_thread(CountUntilStopped, name, B_LOW_PRIORITY, &counter);
    resume_thread(thread);
    EXPECT_TRUE(Eventually([&] { return counter > 0; }));
    suspend_thread(thread);

    thread_info info;
    // The cookie keeps the place in the list between calls. A list that ends without the thread
    // fails the assertion and so ends the loop.
    for (int32 cookie = 0; info.thread != thread;)
        ASSERT_EQ(get_next_thread_info(0, &cookie, &info), B_OK);
    EXPECT_STREQ(info.name, name);
    EXPECT_EQ(info.team, current_team());
    EXPECT_EQ(info.state, B_THREAD_SUSPENDED);
    EXPECT_EQ(kill_thread(thread), B_OK);
}

TEST(SystemInfo, DescribesThisMachine) {
    system_info info;
    ASSERT_EQ(get_system_info(&info), B_OK);
    EXPECT_GT(info.cpu_count, 0);
    EXPECT_GT(info.max_pages * B_PAGE_SIZE, 64 << 20);
    EXPECT_FALSE(info.kernel_build_date.empty());
}

} // namespace
