/*
 * Keeps a list of running programs up to date on one background thread and sends launch and quit
 * notices to subscribers. The thread alternates between WaitForChange, which sleeps on the runtime
 * folder and on a descriptor for each program, and Survey, which compares the list with the
 * registrations. After construction only that thread touches m_programs, so it has no lock.
 * m_subscribers is shared with the callers of Add and Remove and is guarded by m_mutex.
 */
#include "platform/app/remote/RosterWatcher.h"

#include "platform/app/BMessage.h"
#include "platform/app/remote/Registration.h"
#include "platform/app/remote/RuntimeFolder.h"
#include "platform/support/SpawnedThread.h"

#include <algorithm>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/syscall.h>
#include <thread>

namespace {

// The kernel reuses process ids, so the id alone does not identify a run.
bool IsSameRun(const app_info& one, const app_info& other) {
    return one.team == other.team && one.signature == other.signature;
}

} // namespace

RosterWatcher& RosterWatcher::Instance() {
    static auto* instance = new RosterWatcher;
    return *instance;
}

RosterWatcher::RosterWatcher() : m_folderEvents(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (inotify_add_watch(m_folderEvents.Get(), RuntimeFolder::Path().c_str(), IN_ATTRIB) < 0)
        m_folderEvents = FileDescriptor();
    // Runs before the thread exists and before anyone can subscribe, so programs that are already
    // running are listed without a notice reaching anybody.
    Survey();
    std::thread([this] { Run(); }).detach();
}

status_t RosterWatcher::Add(const BMessenger& target, uint32 events) {
    if (!target.IsValid())
        return B_BAD_VALUE;
    // A second Add for the same target thus replaces its events. Remove locks m_mutex itself, so
    // it has to finish before the lock below is taken.
    Remove(target);
    const std::lock_guard lock(m_mutex);
    m_subscribers.push_back({target, events});
    return B_OK;
}

status_t RosterWatcher::Remove(const BMessenger& target) {
    const std::lock_guard lock(m_mutex);
    const auto matches = [&](const Subscriber& subscriber) { return subscriber.target == target; };
    return std::erase_if(m_subscribers, matches) > 0 ? B_OK : B_BAD_VALUE;
}

void RosterWatcher::Run() {
    NameCurrentThread("roster watcher");
    for (;;) {
        WaitForChange();
        Survey();
    }
}

void RosterWatcher::WaitForChange() {
    std::vector<pollfd> watched;
    bool seesEverything = m_folderEvents.IsOpen();
    // Entry i of `watched` belongs to program i, and the folder comes last. The loop after the
    // poll relies on this order.
    for (const Program& program : m_programs) {
        watched.push_back({program.process.Get(), POLLIN, 0});
        seesEverything = seesEverything && (program.ended || program.process.IsOpen());
    }
    watched.push_back({m_folderEvents.Get(), POLLIN, 0});

    // The kernel may have refused a watch, since each user gets only so many.
    constexpr int kFallbackMilliseconds = 250;
    poll(watched.data(), watched.size(), seesEverything ? -1 : kFallbackMilliseconds);

    char events[4096];
    // Only the wake-up matters, since Survey reads everything anew. Unread events would make the
    // next poll return at once; the non-blocking descriptor ends the loop.
    while (read(m_folderEvents.Get(), events, sizeof events) > 0) {
    }
    for (size_t index = 0; index < m_programs.size(); ++index) {
        if (watched[index].revents != 0)
            AnnounceEnd(m_programs[index]);
    }
}

void RosterWatcher::Survey() {
    const std::vector<app_info> running = Registration::All();
    for (auto program = m_programs.begin(); program != m_programs.end();) {
        if (std::ranges::any_of(
                running, [&](const app_info& info) { return IsSameRun(info, program->info); })) {
            ++program;
        } else {
            // Sends nothing if the end of the process was already noticed. Until its registration
            // disappears, an ended program stays listed, so it is not announced as launched again.
            AnnounceEnd(*program);
            program = m_programs.erase(program);
        }
    }
    for (const app_info& info : running) {
        if (std::ranges::any_of(m_programs,
                                [&](const Program& known) { return IsSameRun(info, known.info); }))
            continue;
        m_programs.push_back(
            {info, FileDescriptor(static_cast<int>(syscall(SYS_pidfd_open, info.team, 0)))});
        Announce(info, B_REQUEST_LAUNCHED);
    }
}

void RosterWatcher::AnnounceEnd(Program& program) {
    // A process descriptor stays readable after the end, so keeping it open would make each later
    // poll return immediately.
    program.process = FileDescriptor();
    if (!std::exchange(program.ended, true))
        Announce(program.info, B_REQUEST_QUIT);
}

void RosterWatcher::Announce(const app_info& program, uint32 event) {
    BMessage notice(event == B_REQUEST_LAUNCHED ? B_SOME_APP_LAUNCHED : B_SOME_APP_QUIT);
    notice.AddString(kNoticeSignature, program.signature);
    notice.AddInt32(kNoticeTeam, program.team);

    const std::lock_guard lock(m_mutex);
    // Subscribers whose port is gone are dropped here, but only on an event they asked for,
    // because otherwise nothing is sent to them.
    std::erase_if(m_subscribers, [&](const Subscriber& subscriber) {
        return (subscriber.events & event) &&
               subscriber.target.SendMessage(&notice) == B_BAD_PORT_ID;
    });
}
