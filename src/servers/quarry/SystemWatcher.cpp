/*
 * One thread polls three descriptors, for signals, for moves of the watched file and for stopping,
 * and posts what the first two report to the target looper. ClaimSignals has to come first: a
 * signalfd receives only signals that are blocked, and a new thread inherits the mask of the one
 * that starts it.
 */
#include "servers/quarry/SystemWatcher.h"

#include "platform/app/BLooper.h"
#include "platform/app/MessageCodes.h"

#include <csignal>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <sys/signalfd.h>
#include <unistd.h>

namespace {

sigset_t TerminationSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int number : {SIGTERM, SIGINT, SIGHUP})
        sigaddset(&signals, number);
    return signals;
}

int OpenSignals() {
    const sigset_t signals = TerminationSignals();
    return signalfd(-1, &signals, SFD_CLOEXEC);
}

// A read would block on a quiet descriptor, so poll must have flagged it. Events that are read
// together give one message.
bool Drain(const pollfd& source) {
    char events[4096];
    return source.revents != 0 && read(source.fd, events, sizeof events) > 0;
}

} // namespace

void SystemWatcher::ClaimSignals() {
    const sigset_t signals = TerminationSignals();
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    // Outgrowing a file size limit is a failed write to report, not a reason to die.
    std::signal(SIGXFSZ, SIG_IGN);
}

SystemWatcher::SystemWatcher(BLooper& target)
    : m_signals(OpenSignals()), m_moves(inotify_init1(IN_CLOEXEC)), m_stop(eventfd(0, EFD_CLOEXEC)),
      m_thread([this, &target] { Wait(target); }) {}

SystemWatcher::~SystemWatcher() {
    // The thread never reads this counter, so it stays readable until the loop sees it. The
    // descriptors may be closed only after the join.
    eventfd_write(m_stop, 1);
    m_thread.join();
    for (const int descriptor : {m_signals, m_moves, m_stop})
        close(descriptor);
}

void SystemWatcher::Watch(const std::string& path) {
    if (m_watch >= 0)
        inotify_rm_watch(m_moves, m_watch);
    // A failure leaves a negative number, and the next call then has no watch to remove.
    m_watch = inotify_add_watch(m_moves, path.c_str(), IN_MOVE_SELF);
}

void SystemWatcher::Wait(BLooper& target) const {
    pollfd sources[] = {{m_signals, POLLIN, 0}, {m_moves, POLLIN, 0}, {m_stop, POLLIN, 0}};
    auto& [signals, moves, stop] = sources;
    while (stop.revents == 0) {
        if (poll(sources, std::size(sources), -1) < 0)
            continue;
        if (Drain(moves))
            target.PostMessage(kFileMoved);
        if (Drain(signals))
            target.PostMessage(B_QUIT_REQUESTED);
    }
}
