#pragma once

#include "platform/support/Types.h"

#include <string>
#include <thread>

class BLooper;

/// Turns a request to terminate into `B_QUIT_REQUESTED`, and a rename of the watched file into
/// `kFileMoved`.
class SystemWatcher {
public:
    static constexpr uint32 kFileMoved = 'qmov';

    /// Call before any thread starts, so that none of them is interrupted or ended by a signal.
    static void ClaimSignals();

    explicit SystemWatcher(BLooper& target);
    ~SystemWatcher();

    /// Replaces the file watched before.
    void Watch(const std::string& path);

private:
    void Wait(BLooper& target) const;

    int m_signals;
    int m_moves;
    int m_stop;
    int m_watch = -1;
    std::thread m_thread;
};
