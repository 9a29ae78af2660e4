#pragma once

#include "platform/app/BRoster.h"
#include "platform/support/FileDescriptor.h"

#include <mutex>
#include <vector>

/// The thread behind the roster's launch and quit notices. It sleeps until a registration changes
/// or a registered process ends.
class RosterWatcher {
public:
    /// Starts on first use and lasts as long as the process.
    static RosterWatcher& Instance();

    status_t Add(const BMessenger& target, uint32 events);
    status_t Remove(const BMessenger& target);

private:
    struct Subscriber {
        BMessenger target;
        uint32 events;
    };
    struct Program {
        app_info info;
        /// Becomes readable when the process has ended; closed once that has been announced.
        FileDescriptor process;
        bool ended = false;
    };

    RosterWatcher();
    [[noreturn]] void Run();
    void WaitForChange();
    void Survey();
    void AnnounceEnd(Program& program);
    void Announce(const app_info& program, uint32 event);

    FileDescriptor m_folderEvents;
    std::vector<Program> m_programs;
    std::mutex m_mutex;
    std::vector<Subscriber> m_subscribers;
};
