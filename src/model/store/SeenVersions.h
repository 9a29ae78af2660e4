#pragma once

#include "foundation/OpenTable.h"
#include "platform/support/Types.h"

#include <cstddef>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

/// The versions of each contact and event that the open file may hold by this program's doing: the
/// one that it read from the file, and each that it sent since. What the file holds beyond them was
/// put there by another program. Any thread may call it.
class SeenVersions {
public:
    /// Where a version that the file holds came from.
    enum class Origin {
        Here,
        /// Another program, over a record that this one has not changed.
        Elsewhere,
        /// Another program, over a record that this one has changed since it read it, or made.
        ElsewhereOverOurs,
    };

    static bool Tracks(uint32 kind);
    static uint64 Hash(const void* bytes, size_t size);

    void Read(uint32 kind, uint32 uid, uint64 hash);
    void Sent(uint32 kind, uint32 uid, uint64 hash);
    Origin OriginOf(uint32 kind, uint32 uid, uint64 hash) const;

    /// Forgets everything, as for another file; returns what was known.
    SeenVersions Exchange(SeenVersions other);

    SeenVersions() = default;
    SeenVersions(SeenVersions&& other) noexcept;
    SeenVersions& operator=(SeenVersions&& other) noexcept;

private:
    /// The versions read of one kind's records by uid, 0 where none is known. A file's uids are
    /// mostly the numbers from 1 up: a slot here takes 8 bytes, where one of an open table takes 16
    /// and has a fifth or more of them free.
    struct ReadByUid {
        /// Whether the uid has its place here: as long as at most half of the places would be
        /// free, beyond the first few thousand.
        bool Takes(uint32 uid) const { return uid < hashes.size() || uid / 2 < count + 4096; }

        std::vector<uint64> hashes;
        size_t count = 0;
    };

    static uint64 Key(uint32 kind, uint32 uid) { return uint64{kind} << 32 | uid; }
    /// Callers hold the lock.
    bool HasSent(uint64 key, uint64 hash) const;
    /// Null for a kind that has none.
    const ReadByUid* ReadOf(uint32 kind) const;
    ReadByUid* ReadOf(uint32 kind) {
        return const_cast<ReadByUid*>(std::as_const(*this).ReadOf(kind));
    }
    const uint64* FindRead(uint32 kind, uint32 uid) const;

    mutable std::mutex m_lock;
    /// Those of contacts and events.
    ReadByUid m_readByUid[2];
    /// The version read of each other record: a file has one for each of its records, and a map
    /// would add a node of its own to each. No kind is 0, so neither is a key in use. A hash of 0
    /// is kept here too.
    OpenTable<uint64, uint64, FreeSlot::ByKey, 64> m_read;
    /// The first version sent of each record: an import sends each of its records once, and a
    /// node of a map for each would cost twice as much again.
    OpenTable<uint64, uint64, FreeSlot::ByKey, 64> m_sentFirst;
    /// A pair for each later version sent, which few records have.
    std::unordered_multimap<uint64, uint64> m_sentLater;
};
