#pragma once

#include "foundation/ListNode.h"
#include "foundation/OpenTable.h"
#include "model/records/pimObject.h"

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
        Node* const* node = m_nodes.Find(uid);
        return node ? *node : nullptr;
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

    /// The first node of each uid: a file has a record for each of its contacts, and a map would
    /// add a node of its own to each.
    mutable OpenTable<uint32, Node*> m_nodes;
    mutable Node* m_firstWaiting = nullptr;
    mutable uint32 m_changes = 0;
    mutable bool m_stale = false;
    mutable bool m_hasDuplicates = false;
};
