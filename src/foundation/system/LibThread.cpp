/*
 * Runs the virtual Action on a thread and reports its end to an optional messenger. Go spawns the
 * thread with the object as its argument, StaticAction turns that back into the object, and
 * StartAction does the work and sends the message. m_thread names the current thread; Kill and a
 * waiting Go reset it.
 */
#include "foundation/system/LibThread.h"

#include "platform/app/BMessage.h"
#include "platform/app/BMessenger.h"

#include <cstdio>
#include <utility>

LibThread::LibThread() = default;

LibThread::~LibThread() {
    LibThread::Kill();
}

status_t LibThread::Suspend() {
    return suspend_thread(m_thread);
}

status_t LibThread::Resume() {
    return resume_thread(m_thread);
}

status_t LibThread::Kill() {
    if (m_thread == kNoThread)
        return B_BAD_THREAD_ID;
    // The id is cleared as it is passed on, so a second Kill finds no thread.
    return kill_thread(std::exchange(m_thread, kNoThread));
}

status_t LibThread::Go(const char* name, BMessenger* reply, int32 priority, bool wait) {
    // Comes first, because the old thread may still read m_name and m_reply.
    Kill();
    m_name = name;
    // Resetting to the messenger already held would delete it and keep a dangling pointer.
    if (reply != m_reply.get())
        m_reply.reset(reply);

    const thread_id thread = spawn_thread(StaticAction, name, priority, this);
    if (thread < 0)
        return thread;
    m_thread = thread;
    if (!wait)
        return resume_thread(thread);

    status_t result = B_OK;
    // Also sets the new thread running, which spawn_thread leaves suspended.
    const status_t status = wait_for_thread(thread, &result);
    m_thread = kNoThread;
    return status;
}

void LibThread::SetPriority(int32 priority) {
    set_thread_priority(m_thread, priority);
}

int32 LibThread::Status() const {
    thread_info info;
    return m_thread != kNoThread && get_thread_info(m_thread, &info) == B_OK ? info.state : 0;
}

void LibThread::PrintToStream() const {
    // Indexed by Status, so the order must follow the values of thread_state, with 0 first.
    constexpr const char* kStates[] = {"Unknown\n", "Running\n",   "Ready\n",  "Receiving\n",
                                       "Asleep\n",  "Suspended\n", "Waiting\n"};
    fputs(kStates[Status()], stderr);
}

int32 LibThread::StaticAction(void* object) {
    return static_cast<LibThread*>(object)->StartAction();
}

int32 LibThread::StartAction() {
    const int32 result = Action();
    if (m_reply && !thread_should_stop()) {
        BMessage message(MSG_THREAD_COMPLETE);
        message.AddString("name", m_name.String());
        message.AddInt32("status", result);
        m_reply->SendMessage(&message);
    }
    return result;
}
