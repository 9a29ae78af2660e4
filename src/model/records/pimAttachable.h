#pragma once

#include "foundation/text/LibString.h"
#include "foundation/time/LibDateTime.h"
#include "foundation/time/PackedDateTime.h"
#include "model/records/Rare.h"
#include "model/records/pimObject.h"

#include <memory>
#include <string>

enum pimAccess : uint32 {
    kAccessPrivate = 'priv',
    kAccessProtected = 'prot',
    kAccessPublic = 'publ',
};

/// A record that the user sees as a thing of its own: a contact, event, group, note or web link.
class pimAttachable : public pimObject {
public:
    pimAttachable();
    explicit pimAttachable(ToBeRestored);
    pimAttachable(const pimAttachable& other);
    ~pimAttachable() override;
    uint32 Kind() const override = 0;
    /// Unlike a copy, the target keeps its own time of creation.
    pimAttachable& operator=(const pimAttachable& other);

    pimAccess Access() const { return m_access; }
    /// Empty for a code that is none of the three.
    LibString AccessName() const;
    void SetAccess(pimAccess access) { m_access = access; }
    /// Ignores anything but one of the three names, spelt exactly.
    void SetAccess(const char* name);

    const LibString& Description() const { return m_rare.OrNone().description; }
    /// Null leaves the description as it is.
    void SetDescription(const char* description) {
        if (description && (m_rare || *description != '\0'))
            m_rare.Made().description = description;
    }

    LibDateTime Created() const { return m_created.Unpacked(); }
    void SetCreated(const LibDateTime& moment) { m_created = moment; }
    /// Never set by the record itself.
    LibDateTime LastModified() const { return m_lastModified.Unpacked(); }
    void SetLastModified(const LibDateTime& moment) { m_lastModified = moment; }

    /// What an outside source keeps with the record. The message's `what` names the source, and it
    /// replaces an earlier message of the same source.
    void AddSyncSource(const BMessage& source);
    /// Leaves `source` alone when there is none with this code.
    bool SyncSourceAt(uint32 code, BMessage& source) const;
    bool RemoveSyncSource(uint32 code);
    void ClearSyncSources() { SetSyncSources(nullptr); }

    /// Empties only the description.
    void MakeEmpty() override;
    void Restore(const BMessage& archive, int32 index = 0) override;
    void Archive(BMessage& archive) const override;
    void PrintToStream(bool verbose = false) const override;

    /// Sets both moments to one fixed moment and gives the archive's bytes, so that two versions of
    /// a record compare equal when they differ only in when they were made and changed.
    std::string FlattenedWithoutMoments();

private:
    int32 SyncSourceIndex(uint32 code) const;
    void SetSyncSources(const BMessage* sources);
    /// Null when there are none.
    BMessage* SyncSources() const { return m_rare.OrNone().syncSources.get(); }

    /// What most records leave empty.
    struct RareParts {
        LibString description;
        /// Null when there are none.
        std::unique_ptr<BMessage> syncSources;

        RareParts();
        RareParts(const RareParts& other);
        ~RareParts();
        RareParts& operator=(const RareParts&) = delete;
    };

    pimAccess m_access = kAccessPublic;
    Rare<RareParts> m_rare;
    // Packed, since every record has two and a large file has many records.
    PackedDateTime m_created = LibDateTime();
    PackedDateTime m_lastModified = m_created;
};
