/*
 * Watches each BLocker call that the linker redirects here and keeps, for each thread, the locks
 * it holds. Before a thread waits for another lock, Note stores the pair of held and wanted lock
 * with a stack trace. A pair that is already known in reverse sets g_broken, so a possible
 * deadlock is found even when the threads never really collide.
 */
#include "LockOrder.h"

#include "platform/support/BLocker.h"

#include <array>
#include <cstdio>
#include <execinfo.h>
#include <map>
#include <set>
#include <unistd.h>

namespace {

/// The lock that was held, and the one that was asked for.
using Order = std::pair<const BLocker*, const BLocker*>;

struct Stack {
    Stack() : depth(backtrace(frames.data(), static_cast<int>(frames.size()))) {}
    void Print() const { backtrace_symbols_fd(frames.data(), depth, STDERR_FILENO); }

    std::array<void*, 24> frames{};
    int depth;
};

std::mutex g_mutex;
std::map<Order, Stack> g_orders;
std::atomic<bool> g_broken = false;

thread_local std::vector<const BLocker*> t_held;
/// Keeps threads from meeting at the mutex, which would hide races from ThreadSanitizer.
thread_local std::set<Order> t_noted;

void Note(const Order& order) {
    if (!t_noted.insert(order).second)
        return;
    // This is a standard mutex, so taking it does not lead back into the watch.
    const std::lock_guard guard(g_mutex);
    // The stack is recorded only if the pair is new. If A then B is stored and B then A arrives,
    // the second finds the first and both are printed, once for the two.
    const auto [noted, isNew] = g_orders.try_emplace(order);
    const auto reverse = g_orders.find({order.second, order.first});
    if (!isNew || reverse == g_orders.end())
        return;
    g_broken = true;
    std::fputs("Two locks are taken in one order here:\n", stderr);
    reverse->second.Print();
    std::fputs("and in the other order here:\n", stderr);
    noted->second.Print();
}

void NoteRelease(const BLocker* locker) {
    std::erase(t_held, locker);
}

} // namespace

bool LockOrderWasBroken() {
    return g_broken;
}

// The linker sends the program's calls to the `__wrap_` names.
status_t RealLock(BLocker*, bigtime_t) asm("__real__ZN7BLocker15LockWithTimeoutEl");
void RealUnlock(BLocker*) asm("__real__ZN7BLocker6UnlockEv");
void RealUnlockFully(BLocker*) asm("__real__ZN7BLocker11UnlockFullyEv");
void RealClose(BLocker*) asm("__real__ZN7BLocker5CloseEv");
status_t WatchedLock(BLocker*, bigtime_t) asm("__wrap__ZN7BLocker15LockWithTimeoutEl");
void WatchedUnlock(BLocker*) asm("__wrap__ZN7BLocker6UnlockEv");
void WatchedUnlockFully(BLocker*) asm("__wrap__ZN7BLocker11UnlockFullyEv");
void WatchedClose(BLocker*) asm("__wrap__ZN7BLocker5CloseEv");

status_t WatchedLock(BLocker* locker, bigtime_t timeout) {
    // A lock that the thread has already cannot make it wait. Skipping it also keeps one entry in
    // t_held, however deep the nesting.
    if (locker->IsLocked())
        return RealLock(locker, timeout);
    // A wait with a time limit ends by itself and so notes no order, but the lock counts as held
    // afterwards. Noting comes before the real call, which might never return.
    if (timeout == B_INFINITE_TIMEOUT) {
        for (const BLocker* held : t_held)
            Note({held, locker});
    }
    const status_t status = RealLock(locker, timeout);
    if (status == B_OK)
        t_held.push_back(locker);
    return status;
}

void WatchedUnlock(BLocker* locker) {
    // Only the outermost unlock lets go, and the count has to be read while the lock is still
    // held.
    if (locker->CountLocks() == 1)
        NoteRelease(locker);
    RealUnlock(locker);
}

void WatchedUnlockFully(BLocker* locker) {
    NoteRelease(locker);
    RealUnlockFully(locker);
}

// Its address may serve another lock next.
void WatchedClose(BLocker* locker) {
    NoteRelease(locker);
    RealClose(locker);
    const std::lock_guard guard(g_mutex);
    std::erase_if(g_orders, [locker](const auto& entry) {
        return entry.first.first == locker || entry.first.second == locker;
    });
}
