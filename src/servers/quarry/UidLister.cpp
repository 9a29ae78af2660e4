/*
 * Runs a query on a worker thread in parts of up to 2048 uids and queues them in m_listed until
 * Take collects them. Start, Take and Drop share the queue with the worker under m_mutex, which is
 * released while a query runs. Withdraw is the one way to cancel: it raises the generation,
 * interrupts the query and waits for the worker to go idle, so nothing of an old listing reaches a
 * new one.
 */
#include "servers/quarry/UidLister.h"

#include <string_view>
#include <utility>

namespace {

constexpr std::string_view kListUids =
    "SELECT uid FROM records WHERE kind = ? AND uid > ? ORDER BY uid LIMIT ?";
/// A part is listed in a fraction of a millisecond, and is taken whole.
constexpr int64 kUidsAtOnce = 2048;
/// Only the index is read, once.
constexpr std::string_view kKeepFewPages = "PRAGMA cache_size = -256";

} // namespace

// The thread is declared last in the class, so that the other members exist before it starts.
UidLister::UidLister(std::string path, FileIdentity expected)
    : m_path(std::move(path)), m_expected(expected), m_thread([this] { Run(); }) {}

UidLister::~UidLister() {
    {
        std::unique_lock lock(m_mutex);
        m_stopping = true;
        Withdraw(lock);
    }
    m_changed.notify_all();
    m_thread.join();
}

void UidLister::Start(uint32 kind, uint32 after) {
    {
        std::unique_lock lock(m_mutex);
        Withdraw(lock);
        m_asked = true;
        m_kind = kind;
        m_after = after;
        // Here this means only that nothing has failed yet. After Withdraw the status is
        // B_NO_INIT, which makes Continues false.
        m_status = B_OK;
    }
    m_changed.notify_all();
}

bool UidLister::Continues(uint32 kind, uint32 after) {
    const std::lock_guard lock(m_mutex);
    return m_status == B_OK && (m_asked || m_listing || !m_listed.empty() || m_ended) &&
           kind == m_kind && after == m_after;
}

status_t UidLister::Take(size_t count, std::vector<uint32>& uids, bool& whole) {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [&] {
        return m_listed.size() >= count || m_ended || m_status != B_OK || (!m_asked && !m_listing);
    });
    // Uids that were listed before a failure but not taken are dropped with it, and the caller's
    // vector is left as it was.
    if (m_status != B_OK || (m_listed.empty() && !m_ended)) {
        const status_t status = m_status != B_OK ? m_status : B_ERROR;
        Withdraw(lock);
        return status;
    }
    uids.insert(uids.end(), m_listed.begin(), m_listed.end());
    // Continues compares with this, and the worker goes on from it when the queue is empty.
    if (!m_listed.empty())
        m_after = m_listed.back();
    m_listed.clear();
    whole = m_ended;
    return B_OK;
}

void UidLister::Drop() {
    std::unique_lock lock(m_mutex);
    Withdraw(lock);
}

// A statement that is interrupted fails, and what it listed is dropped.
void UidLister::Withdraw(std::unique_lock<std::mutex>& lock) {
    // Raised before the interrupt, so that a part whose query has just finished is discarded too.
    ++m_generation;
    m_asked = false;
    if (m_listing)
        m_database.Interrupt();
    m_changed.wait(lock, [this] { return !m_listing; });
    m_listed.clear();
    m_ended = false;
    m_status = B_NO_INIT;
}

bool UidLister::ListPart(uint32 kind, uint32 after, uint64 generation) {
    std::vector<uint32> part;
    const status_t status = m_database.Run(
        kListUids, {int64{kind}, int64{after}, kUidsAtOnce},
        [&](const Database::Row& row) { part.push_back(static_cast<uint32>(row.Number(0))); });
    const std::lock_guard lock(m_mutex);
    if (generation != m_generation)
        return false;
    if (status != B_OK) {
        m_status = status;
    } else {
        m_listed.insert(m_listed.end(), part.begin(), part.end());
        // A short part is the last. With exactly 2048 uids left the part is full, and one more
        // query, which finds none, ends the listing.
        m_ended = std::ssize(part) < kUidsAtOnce;
    }
    m_changed.notify_all();
    return status == B_OK && !m_ended;
}

void UidLister::Run() {
    // At once, so that the connection is open by the time a walk has listed its first uids.
    m_opened = m_database.Open(m_path, m_expected);
    if (m_opened == B_OK)
        m_opened = m_database.Run(kKeepFewPages);
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_asked || m_stopping; });
        if (m_stopping)
            return;
        m_asked = false;
        m_listing = true;
        const uint64 generation = m_generation;
        const uint32 kind = m_kind;
        uint32 after = m_after;
        // Without a connection nothing is listed, and Take returns this error.
        if (m_opened != B_OK)
            m_status = m_opened;
        bool more = m_opened == B_OK;
        while (more) {
            lock.unlock();
            more = ListPart(kind, after, generation);
            lock.lock();
            more = more && generation == m_generation && !m_stopping;
            // If uids up to 900 were listed and Take has emptied the queue, m_after is 900 and the
            // next part starts above it.
            if (more)
                after = m_listed.empty() ? m_after : m_listed.back();
        }
        m_listing = false;
        m_changed.notify_all();
    }
}
