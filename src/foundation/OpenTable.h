#pragma once

#include <bit>
#include <concepts>
#include <cstddef>
#include <utility>
#include <vector>

/// What tells a free slot of an `OpenTable` from one in use.
enum class FreeSlot {
    /// Its value is in its empty state, such as a null pointer, which no entry holds.
    ByValue,
    /// Its key is 0, which no entry has.
    ByKey,
};

/// A map of integer keys in one open table: an index of a whole file's records holds an entry for
/// each, and a node-based map would add a node of its own to each. Keys are spread by multiplying
/// with the golden ratio and found by probing the slots that follow; erasing moves the rest of the
/// run back, so no slot is ever left marked as deleted and a look-up stops at the first free one.
///
/// The slots are a power of two of pairs, at most four fifths full: the first growth makes
/// `kFirstSize` of them and each later one doubles them. Consecutive keys, which most tables have,
/// spread evenly.
template <std::unsigned_integral Key, typename Value, FreeSlot kFree = FreeSlot::ByValue,
          size_t kFirstSize = 16>
class OpenTable {
    static_assert(sizeof(Key) == 4 || sizeof(Key) == 8);
    static_assert(std::has_single_bit(kFirstSize));

public:
    /// Null when no entry has the key.
    const Value* Find(Key key) const {
        const size_t index = IndexOf(key);
        return index == m_slots.size() ? nullptr : &m_slots[index].value;
    }
    Value* Find(Key key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    /// False, and leaves the entry that it has, when it has one with the key.
    bool Add(Key key, const Value& value) {
        if (IndexOf(key) != m_slots.size())
            return false;
        if (5 * (m_count + 1) > 4 * m_slots.size())
            Grow();
        Place({key, value});
        ++m_count;
        return true;
    }

    /// Adds the entry, or gives the entry with the key this value. It makes room first, even when
    /// the key has an entry.
    void Set(Key key, const Value& value) {
        if (5 * (m_count + 1) > 4 * m_slots.size())
            Grow();
        Slot& slot = m_slots[SlotOf(key)];
        if (IsFree(slot)) {
            slot.key = key;
            ++m_count;
        }
        slot.value = value;
    }

    /// False when no entry has the key.
    bool Erase(Key key) {
        size_t hole = IndexOf(key);
        if (hole == m_slots.size())
            return false;
        --m_count;
        // Each later slot of the run moves back into the hole unless that would put it before its
        // home.
        for (size_t next = (hole + 1) & Mask(); !IsFree(m_slots[next]);
             next = (next + 1) & Mask()) {
            const size_t fromHome = (next - Home(m_slots[next].key)) & Mask();
            const size_t fromHole = (next - hole) & Mask();
            if (fromHome >= fromHole) {
                m_slots[hole] = m_slots[next];
                hole = next;
            }
        }
        m_slots[hole] = {};
        return true;
    }

    /// Forgets every entry and gives back the slots.
    void Clear() {
        m_slots = {};
        m_shift = kKeyBits;
        m_count = 0;
    }

    size_t Size() const { return m_count; }

    /// Calls `visit(key, value)` for each entry, in no order.
    template <typename Visit>
    void ForEach(Visit visit) const {
        for (const Slot& slot : m_slots) {
            if (!IsFree(slot))
                visit(slot.key, slot.value);
        }
    }

private:
    static constexpr int kKeyBits = 8 * sizeof(Key);
    static constexpr Key kGoldenRatio =
        sizeof(Key) == 8 ? static_cast<Key>(0x9e3779b97f4a7c15) : static_cast<Key>(0x9e3779b9u);

    struct Slot {
        Key key = 0;
        Value value{};
    };

    static bool IsFree(const Slot& slot) {
        if constexpr (kFree == FreeSlot::ByKey)
            return slot.key == 0;
        else
            return slot.value == Value{};
    }

    // Only called with slots, so the shift is less than the key's width.
    size_t Home(Key key) const { return static_cast<Key>(key * kGoldenRatio) >> m_shift; }
    size_t Mask() const { return m_slots.size() - 1; }

    /// The size when there is none.
    size_t IndexOf(Key key) const {
        if (m_count == 0)
            return m_slots.size();
        const size_t index = SlotOf(key);
        return IsFree(m_slots[index]) ? m_slots.size() : index;
    }

    /// Where the key is, or the free slot where it would go.
    size_t SlotOf(Key key) const {
        size_t index = Home(key);
        while (!IsFree(m_slots[index]) && m_slots[index].key != key)
            index = (index + 1) & Mask();
        return index;
    }

    void Grow() {
        const size_t size = m_slots.empty() ? kFirstSize : 2 * m_slots.size();
        const std::vector<Slot> old = std::exchange(m_slots, std::vector<Slot>(size));
        m_shift = kKeyBits - std::countr_zero(size);
        for (const Slot& slot : old) {
            if (!IsFree(slot))
                Place(slot);
        }
    }

    void Place(const Slot& slot) {
        size_t index = Home(slot.key);
        while (!IsFree(m_slots[index]))
            index = (index + 1) & Mask();
        m_slots[index] = slot;
    }

    std::vector<Slot> m_slots;
    int m_shift = kKeyBits;
    size_t m_count = 0;
};
