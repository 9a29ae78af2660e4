#pragma once

#include "platform/support/Types.h"

class BMessage;

/// Given to the constructor of a record that is restored right after it is made, which then need
/// not work out what restoring sets anyway, such as the moment it was made.
struct ToBeRestored {};

/// The base of every record. `Archive` adds one entry under each key and `Restore` reads the entry
/// at `index`, so that many records of one class can share a message. The kind is never archived.
class pimObject {
public:
    static constexpr int32 kDeleted = 1;

    explicit pimObject(uint32 uid = 0) : m_uid(uid) {}
    pimObject(const pimObject& other);
    virtual ~pimObject() = default;
    pimObject& operator=(const pimObject& other);

    /// Given by the class, so that the records of a large file do not each hold it.
    virtual uint32 Kind() const { return 0; }
    uint32 Uid() const { return m_uid; }
    void SetUid(uint32 uid);

    int32 Flags() const { return m_flags; }
    void SetFlags(int32 flags);
    /// A deleted record stays in its list and in the data file; views leave it out.
    bool IsDeleted() const { return (m_flags & kDeleted) != 0; }

    virtual void MakeEmpty() {}
    virtual void Restore(const BMessage& archive, int32 index = 0);
    virtual void Archive(BMessage& archive) const;
    virtual void PrintToStream(bool verbose = false) const;

    /// The same record: kind and uid are equal, whatever else they hold.
    bool operator==(const pimObject& other) const {
        return m_uid == other.m_uid && Kind() == other.Kind();
    }
    bool operator>(const pimObject& other) const { return m_uid > other.m_uid; }

private:
    template <typename List>
    friend class UidIndexed;

    /// How often a record has changed its uid while an index held it.
    static uint32 IndexedUidChanges();

    uint32 m_uid;
    int32 m_flags = 0;
    bool m_indexed = false;
};
