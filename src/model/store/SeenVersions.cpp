/*
 * Tells whether a version of a record was read or sent here or came from elsewhere, by comparing
 * 64-bit hashes rather than contents. `Read` keeps the latest hash of a record, in an array
 * indexed by uid where its kind and uid allow, otherwise in `m_read`; `Sent` keeps each different
 * hash sent. `OriginOf` weighs a hash against both. These three take `m_lock` themselves, while
 * `FindRead` and `HasSent` take no lock and count on the caller to hold it.
 */
#include "model/store/SeenVersions.h"

#include "codes/Codes.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

bool SeenVersions::Tracks(uint32 kind) {
    return kind == KIND_CONTACT || kind == KIND_EVENT;
}

// Only told apart from other versions of the same record, and never stored.
uint64 SeenVersions::Hash(const void* bytes, size_t size) {
    constexpr uint64 kMultiplier = 0x9e3779b97f4a7c15;
    constexpr size_t kLanes = 4;
    const auto mix = [](uint64 sum, uint64 word) {
        return std::rotl((sum ^ word) * kMultiplier, 31);
    };
    const auto* at = static_cast<const char*>(bytes);
    // Lanes side by side, so that the multiplications of one need not wait for those of another:
    // a start reads every record of the file through here.
    uint64 lanes[kLanes] = {size, size + 1, size + 2, size + 3};
    // Whole blocks of 32 bytes go through the lanes, the rest through `sum`: of 44 bytes, 32 go to
    // the lanes, then a word of 8 and one of 4 with its other bytes zero. The size in the seeds
    // helps tell that padding from zeros in the data.
    size_t offset = 0;
    for (; offset + kLanes * sizeof(uint64) <= size; offset += kLanes * sizeof(uint64)) {
        for (size_t lane = 0; lane < kLanes; ++lane) {
            uint64 word = 0;
            std::memcpy(&word, at + offset + lane * sizeof word, sizeof word);
            lanes[lane] = mix(lanes[lane], word);
        }
    }
    uint64 sum = lanes[0];
    for (size_t lane = 1; lane < kLanes; ++lane)
        sum = mix(sum, lanes[lane]);
    for (; offset < size; offset += sizeof(uint64)) {
        uint64 word = 0;
        std::memcpy(&word, at + offset, std::min(sizeof word, size - offset));
        sum = mix(sum, word);
    }
    return sum;
}

const SeenVersions::ReadByUid* SeenVersions::ReadOf(uint32 kind) const {
    if (kind == KIND_CONTACT)
        return &m_readByUid[0];
    return kind == KIND_EVENT ? &m_readByUid[1] : nullptr;
}

// A zero in the array means that it holds no hash for the uid, so a hash that is itself zero is
// kept in `m_read`.
const uint64* SeenVersions::FindRead(uint32 kind, uint32 uid) const {
    if (const ReadByUid* read = ReadOf(kind);
        read && uid < read->hashes.size() && read->hashes[uid] != 0)
        return &read->hashes[uid];
    return m_read.Find(Key(kind, uid));
}

void SeenVersions::Read(uint32 kind, uint32 uid, uint64 hash) {
    const std::lock_guard lock(m_lock);
    ReadByUid* read = ReadOf(kind);
    if (read && hash != 0 && read->Takes(uid)) {
        if (uid >= read->hashes.size())
            read->hashes.resize(size_t{uid} + 1);
        read->count += read->hashes[uid] == 0 ? 1 : 0;
        read->hashes[uid] = hash;
        m_read.Erase(Key(kind, uid));
        return;
    }
    // The array is looked in first, so an older hash left there would hide the one set below.
    if (read && uid < read->hashes.size() && read->hashes[uid] != 0) {
        read->hashes[uid] = 0;
        --read->count;
    }
    m_read.Set(Key(kind, uid), hash);
}

void SeenVersions::Sent(uint32 kind, uint32 uid, uint64 hash) {
    const std::lock_guard lock(m_lock);
    const uint64 key = Key(kind, uid);
    if (m_sentFirst.Add(key, hash) || HasSent(key, hash))
        return;
    m_sentLater.emplace(key, hash);
}

bool SeenVersions::HasSent(uint64 key, uint64 hash) const {
    if (const uint64* first = m_sentFirst.Find(key); !first || *first == hash)
        return first != nullptr;
    const auto [first, last] = m_sentLater.equal_range(key);
    return std::any_of(first, last, [hash](const auto& sent) { return sent.second == hash; });
}

SeenVersions::Origin SeenVersions::OriginOf(uint32 kind, uint32 uid, uint64 hash) const {
    const std::lock_guard lock(m_lock);
    const uint64 key = Key(kind, uid);
    if (const uint64* read = FindRead(kind, uid); read && *read == hash)
        return Origin::Here;
    // With 5 and 7 sent and 5 read, 7 is `Here` and 9 is `ElsewhereOverOurs`; with nothing sent, 9
    // is `Elsewhere`.
    if (!m_sentFirst.Find(key))
        return Origin::Elsewhere;
    return HasSent(key, hash) ? Origin::Here : Origin::ElsewhereOverOurs;
}

SeenVersions::SeenVersions(SeenVersions&& other) noexcept {
    *this = std::move(other);
}

SeenVersions& SeenVersions::operator=(SeenVersions&& other) noexcept {
    if (this == &other)
        return *this;
    // Both locks are taken together, so that two opposite moves cannot deadlock.
    const std::scoped_lock lock(m_lock, other.m_lock);
    for (size_t kind = 0; kind < std::size(m_readByUid); ++kind)
        m_readByUid[kind] = std::exchange(other.m_readByUid[kind], {});
    m_read = std::exchange(other.m_read, {});
    m_sentFirst = std::exchange(other.m_sentFirst, {});
    m_sentLater = std::move(other.m_sentLater);
    // A container moved from is valid but not surely empty.
    other.m_sentLater.clear();
    return *this;
}

SeenVersions SeenVersions::Exchange(SeenVersions other) {
    SeenVersions before = std::move(*this);
    *this = std::move(other);
    return before;
}
