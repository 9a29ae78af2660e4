#pragma once

#include "platform/support/Types.h"

class BMessage;

/// The base of every record. `Archive` adds one entry under each key and `Restore` reads the entry
/// at `index`, so that many records of one class can share a message. The kind is never archived.
class pimObject {
public:
    static constexpr int32 kDeleted = 1;

    explicit pimObject(uint32 kind = 0, uint32 uid = 0) : m_kind(kind), m_uid(uid) {}
    pimObject(const pimObject& other);
    virtual ~pimObject() = default;
    pimObject& operator=(const pimObject& other);

    uint32 Kind() const { return m_kind; }
    uint32 Uid() const { return m_uid; }
    void SetUid(uint32 uid);

    int32 Flags() const { return m_flags; }
    void SetFlags(int32 flags);
    /// A deleted record stays in its list and in the data file; views leave it out.
    bool IsDeleted() const { return (m_flags & kDeleted) != 0; }

    /// Kept in memory only.
    int32 Revision() const { return m_revision; }
    void SetRevision(int32 revision) { m_revision = revision; }
    void IncrementRevision() { ++m_revision; }

    virtual void MakeEmpty() {}
    virtual void Restore(const BMessage& archive, int32 index = 0);
    virtual void Archive(BMessage& archive) const;
    virtual void PrintToStream(bool verbose = false) const;

    /// The same record: kind and uid are equal, whatever else they hold.
    bool operator==(const pimObject& other) const {
        return m_kind == other.m_kind && m_uid == other.m_uid;
    }
    bool operator>(const pimObject& other) const { return m_uid > other.m_uid; }

protected:
    void SetKind(uint32 kind) { m_kind = kind; }

private:
    template <typename List>
    friend class UidIndexed;

    /// How often a record has changed its uid while an index held it.
    static uint32 IndexedUidChanges();

    uint32 m_kind;
    uint32 m_uid;
    int32 m_revision = 0;
    int32 m_flags = 0;
    bool m_indexed = false;
};
