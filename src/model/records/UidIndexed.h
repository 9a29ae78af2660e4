#pragma once

#include "foundation/ListNode.h"
#include "model/records/pimObject.h"

#include <algorithm>
#include <bit>
#include <utility>
#include <vector>

/// A `pimObjectList` that finds records by uid in constant time, however it is changed. A record is
/// in at most one such list.
template <typename List>
class UidIndexed : public List {
public:
    UidIndexed() = default;
    UidIndexed(const UidIndexed&) = delete;
    UidIndexed& operator=(const UidIndexed&) = delete;

protected:
    using Node = ListNode<typename List::Record>;

    Node* NodeWithUid(uint32 uid) const override {
        CatchUp();
        return m_nodes.Find(uid);
    }

    // Appended records wait for the next look-up, since callers often number them afterwards.
    void NodeLinked(Node* node) override {
        List::NodeLinked(node);
        if (node != this->Tail())
            m_stale = true;
        else if (!m_firstWaiting)
            m_firstWaiting = node;
    }

    void NodeUnlinking(Node* node) override {
        List::NodeUnlinking(node);
        pimObject& record = *node->Item();
        if (node == m_firstWaiting)
            m_firstWaiting = node->Next();
        if (record.m_indexed) {
            m_nodes.Erase(record.Uid());
            m_stale = m_stale || m_hasDuplicates;
        }
        record.m_indexed = false;
    }

private:
    void CatchUp() const {
        if (const uint32 changes = pimObject::IndexedUidChanges();
            m_stale || changes != m_changes) {
            m_nodes.Clear();
            m_firstWaiting = this->Head();
            m_changes = changes;
            m_stale = false;
            m_hasDuplicates = false;
        }
        for (; m_firstWaiting; m_firstWaiting = m_firstWaiting->Next()) {
            pimObject& record = *m_firstWaiting->Item();
            record.m_indexed = true;
            if (!m_nodes.Add(record.Uid(), m_firstWaiting))
                m_hasDuplicates = true;
        }
    }

    /// The first node of each uid, in one open table: a file has a record for each of its contacts,
    /// and a map would add a node of its own to each.
    class NodesByUid {
    public:
        Node* Find(uint32 uid) const {
            const size_t index = IndexOf(uid);
            return index == m_slots.size() ? nullptr : m_slots[index].node;
        }
        /// False, and leaves the node that it has, when it has one with the uid.
        bool Add(uint32 uid, Node* node) {
            if (IndexOf(uid) != m_slots.size())
                return false;
            if (5 * (m_count + 1) > 4 * m_slots.size())
                Grow();
            Place({uid, node});
            ++m_count;
            return true;
        }
        void Erase(uint32 uid) {
            size_t hole = IndexOf(uid);
            if (hole == m_slots.size())
                return;
            --m_count;
            // Each later slot of the run moves back into the hole unless that would put it before
            // its home.
            for (size_t next = (hole + 1) & Mask(); m_slots[next].node;
                 next = (next + 1) & Mask()) {
                const size_t fromHome = (next - Home(m_slots[next].uid)) & Mask();
                const size_t fromHole = (next - hole) & Mask();
                if (fromHome >= fromHole) {
                    m_slots[hole] = m_slots[next];
                    hole = next;
                }
            }
            m_slots[hole] = {};
        }
        void Clear() {
            m_slots = {};
            m_shift = 32;
            m_count = 0;
        }

    private:
        struct Slot {
            uint32 uid = 0;
            Node* node = nullptr; ///< None in an empty slot.
        };

        size_t Home(uint32 uid) const { return (uid * 0x9e3779b9u) >> m_shift; }
        size_t Mask() const { return m_slots.size() - 1; }
        /// The size when there is none.
        size_t IndexOf(uint32 uid) const {
            if (m_count == 0)
                return m_slots.size();
            for (size_t index = Home(uid);; index = (index + 1) & Mask()) {
                if (!m_slots[index].node)
                    return m_slots.size();
                if (m_slots[index].uid == uid)
                    return index;
            }
        }
        void Grow() {
            const size_t size = std::max<size_t>(16, 2 * m_slots.size());
            const std::vector<Slot> old = std::exchange(m_slots, std::vector<Slot>(size));
            m_shift = 32 - std::countr_zero(size);
            for (const Slot& slot : old) {
                if (slot.node)
                    Place(slot);
            }
        }
        void Place(const Slot& slot) {
            size_t index = Home(slot.uid);
            while (m_slots[index].node)
                index = (index + 1) & Mask();
            m_slots[index] = slot;
        }

        /// A power of two of them, at most four fifths full.
        std::vector<Slot> m_slots;
        int m_shift = 32;
        size_t m_count = 0;
    };

    mutable NodesByUid m_nodes;
    mutable Node* m_firstWaiting = nullptr;
    mutable uint32 m_changes = 0;
    mutable bool m_stale = false;
    mutable bool m_hasDuplicates = false;
};
