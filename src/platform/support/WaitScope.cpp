/*
 * Counts the open waits of a thread that has an activity, and raises a counter shared by all
 * threads when a wait ends.
 */
#include "platform/support/WaitScope.h"

namespace {

thread_local ThreadActivity* currentActivity = nullptr;
std::atomic<uint64> generation = 0;

} // namespace

ThreadActivity* ThreadActivity::Current() {
    return currentActivity;
}

void ThreadActivity::SetCurrent(ThreadActivity* activity) {
    currentActivity = activity;
}

uint64 ThreadActivity::Generation() {
    return generation;
}

void ThreadActivity::NoteWork() {
    ++generation;
}

WaitScope::WaitScope() : m_activity(currentActivity) {
    if (currentActivity)
        ++currentActivity->m_waits;
}

void WaitScope::End() {
    // The waker and the destructor may both call this; the exchange lets only the first one lower
    // the count.
    if (ThreadActivity* activity = m_activity.exchange(nullptr)) {
        --activity->m_waits;
        ThreadActivity::NoteWork();
    }
}
