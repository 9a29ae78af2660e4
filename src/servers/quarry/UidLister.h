#pragma once

#include "servers/quarry/Database.h"

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

/// Lists the uids of one kind in order, from a given one on to the last, a part at a time, on a
/// thread of its own and through a connection of its own, while a walk of that kind goes on: the
/// thread that answers the walk then takes them as it comes to need them, instead of stopping to
/// list them. Its connection sees only what was committed: the caller drops the listing before it
/// commits, and lists a kind itself while changes of that kind wait.
class UidLister {
public:
    /// `expected` is the file that the name must lead to when the connection is opened: it may
    /// lead to another by then.
    UidLister(std::string path, FileIdentity expected);
    /// Stops the listing.
    ~UidLister();
    UidLister(const UidLister&) = delete;
    UidLister& operator=(const UidLister&) = delete;

    /// Lists the uids of `kind` after `after`, in place of any listing asked for before.
    void Start(uint32 kind, uint32 after);
    /// Whether it lists the uids of `kind` that follow `after`, which the caller has already.
    bool Continues(uint32 kind, uint32 after);
    /// Waits until `count` more uids are listed, or the last of the kind, and moves all that are
    /// listed by then to the end of `uids`; `whole` once the last is among them. After a failure
    /// it lists no more, and the caller lists the rest.
    [[nodiscard]] status_t Take(size_t count, std::vector<uint32>& uids, bool& whole);
    /// Stops the listing, and forgets what it listed.
    void Drop();

private:
    void Run();
    /// With the lock held: stops the listing soon, and waits until it has stopped.
    void Withdraw(std::unique_lock<std::mutex>& lock);
    /// On the thread, without the lock; false when the listing has ended or was withdrawn.
    bool ListPart(uint32 kind, uint32 after, uint64 generation);

    const std::string m_path;
    const FileIdentity m_expected;
    Database m_database;
    status_t m_opened = B_NO_INIT;

    std::mutex m_mutex;
    std::condition_variable m_changed;
    /// Counts the listings asked for, so that a part listed for one that was withdrawn is dropped.
    uint64 m_generation = 0;
    bool m_asked = false;
    bool m_listing = false;
    bool m_stopping = false;
    uint32 m_kind = 0;
    /// The last uid handed over, or the one that the listing began after.
    uint32 m_after = 0;
    /// Listed and not yet taken, in order.
    std::vector<uint32> m_listed;
    bool m_ended = false;
    status_t m_status = B_NO_INIT;
    std::thread m_thread;
};
