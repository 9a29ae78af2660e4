#pragma once

#include <csignal>
#include <sys/types.h>

/// The real database server as a child of the test. Like a user's, it is bound by file permissions
/// even when the tests run as root, and it dies with the thread that started it.
class QuarryProcess {
public:
    /// Returns once the server takes requests.
    QuarryProcess();
    ~QuarryProcess();
    QuarryProcess(const QuarryProcess&) = delete;
    QuarryProcess& operator=(const QuarryProcess&) = delete;

    pid_t Id() const { return m_id; }

    /// Waits for the server to end; true when it exited with success.
    bool Stop(int signal = SIGTERM);

    /// Writes beyond this size fail, as on a full disk. Negative lifts the limit.
    void LimitFileSize(off_t bytes) const;

private:
    pid_t m_id;
};
