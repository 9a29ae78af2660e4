#pragma once

#include "servers/quarry/Database.h"
#include "servers/quarry/RecordRun.h"

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

/// Reads the run of records that a walk of a kind asks for next, on a thread of its own and through
/// a connection of its own, while the records before them are sent. Its connection sees only what
/// was committed: the caller throws a run away when it commits, and takes the changes that wait
/// over what the run holds.
class RunReader {
public:
    /// `expected` is the file that the name must lead to when the connection is opened: it may
    /// lead to another by then.
    RunReader(std::string path, FileIdentity expected);
    /// Stops the run being read.
    ~RunReader();
    RunReader(const RunReader&) = delete;
    RunReader& operator=(const RunReader&) = delete;

    /// In place of any run asked for before, which is no longer read. With `check`, notes of each
    /// record whether it is read back as a message, so that the thread that sends it need not look.
    void Start(uint32 kind, uint32 from, RecordRun::Limits limits, bool check);
    /// Waits for the run asked for last, unless it could not hold the record. When it was read
    /// whole and says what a read from this record on would of it, it takes the place of `run`, and
    /// true. Either way it is gone from here.
    bool Take(uint32 kind, uint32 uid, RecordRun& run);
    /// Stops the run being read, and forgets it.
    void Drop();

private:
    void Run();
    /// With the lock held.
    void WaitUntilIdle(std::unique_lock<std::mutex>& lock);
    /// With the lock held: forgets the run asked for, and stops reading it soon.
    void Withdraw(std::unique_lock<std::mutex>& lock);
    status_t Connect();

    const std::string m_path;
    const FileIdentity m_expected;
    Database m_database;
    status_t m_opened = B_NO_INIT;

    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_asked = false;
    bool m_reading = false;
    bool m_stopping = false;
    uint32 m_kind = 0;
    uint32 m_from = 0;
    RecordRun::Limits m_limits;
    bool m_check = false;
    status_t m_status = B_NO_INIT;
    /// Only the thread touches it while a run is asked for or read.
    RecordRun m_run;
    std::thread m_thread;
};
