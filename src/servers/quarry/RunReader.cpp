#include "servers/quarry/RunReader.h"

#include <string_view>
#include <utility>

namespace {

/// A walk reads each page once, so that only the upper pages of the index are worth keeping.
constexpr std::string_view kKeepFewPages = "PRAGMA cache_size = -1024";

} // namespace

RunReader::RunReader(std::string path, FileIdentity expected)
    : m_path(std::move(path)), m_expected(expected), m_thread([this] { Run(); }) {}

RunReader::~RunReader() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
        if (m_reading)
            m_database.Interrupt();
    }
    m_changed.notify_all();
    m_thread.join();
}

void RunReader::Start(uint32 kind, uint32 from, RecordRun::Limits limits, bool check) {
    {
        std::unique_lock lock(m_mutex);
        Withdraw(lock);
        m_asked = true;
        m_kind = kind;
        m_from = from;
        m_limits = limits;
        m_check = check;
        m_status = B_NO_INIT;
    }
    m_changed.notify_all();
}

bool RunReader::Take(uint32 kind, uint32 uid, RecordRun& run) {
    std::unique_lock lock(m_mutex);
    // A run asked for from a later record, or of another kind, would be waited for in vain.
    if ((m_asked || m_reading) && (kind != m_kind || uid < m_from)) {
        Withdraw(lock);
        return false;
    }
    WaitUntilIdle(lock);
    const bool holds = m_status == B_OK && m_run.Covers(kind, uid);
    if (holds)
        std::swap(run, m_run);
    m_status = B_NO_INIT;
    return holds;
}

void RunReader::Drop() {
    std::unique_lock lock(m_mutex);
    Withdraw(lock);
}

// Else the walk is read by the caller's own connection, which is on the file.
status_t RunReader::Connect() {
    status_t status = m_database.Open(m_path, m_expected);
    if (status == B_OK)
        status = m_database.Run(kKeepFewPages);
    return status;
}

void RunReader::WaitUntilIdle(std::unique_lock<std::mutex>& lock) {
    m_changed.wait(lock, [this] { return !m_asked && !m_reading; });
}

// The run that the thread has not come to yet is never read. While one is read, the connection is
// open, and what the interrupted read leaves is thrown away; an interruption that comes just after
// the read has ended does nothing to the next one.
void RunReader::Withdraw(std::unique_lock<std::mutex>& lock) {
    m_asked = false;
    if (m_reading)
        m_database.Interrupt();
    WaitUntilIdle(lock);
    m_status = B_NO_INIT;
}

void RunReader::Run() {
    // At once, so that the first run asked for, which the walk mostly waits for soon, is read on a
    // connection that is open by then.
    m_opened = Connect();
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_asked || m_stopping; });
        if (m_stopping)
            return;
        m_asked = false;
        m_reading = true;
        const uint32 kind = m_kind;
        const uint32 from = m_from;
        const RecordRun::Limits limits = m_limits;
        const bool check = m_check;
        lock.unlock();

        const status_t status =
            m_opened == B_OK ? m_run.Read(m_database, kind, from, limits, check) : m_opened;

        lock.lock();
        m_status = status;
        m_reading = false;
        m_changed.notify_all();
    }
}
