/*
 * Keeps what a record carries beside its main data: access, description, sync sources and the
 * moments of creation and last change. The description and the sync sources sit in m_rare, which
 * may not exist. The sources are messages under one key of a BMessage, told apart by their `what`;
 * SyncSourceIndex finds the position at which one is fetched, replaced or removed. Archive writes
 * each item even when it is empty, and Restore reads them all at one index.
 */
#include "model/records/pimAttachable.h"

#include "foundation/time/LibLocaleDateTime.h"
#include "model/records/NestedArchive.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace {

constexpr char kSyncKey[] = "sync";

/// Most records were made and last changed in the same second, and records made together share
/// it: each thread keeps the last moment that it restored with its bytes, and the same bytes are
/// not read again.
LibDateTime RestoredMoment(const BMessage& archive, std::string_view key, int32 index) {
    thread_local struct {
        std::string flat;
        LibDateTime moment{LibDate(false, false), LibTime(false, false)};
    } last;

    std::string_view flat;
    const bool found = archive.FindItem(key, B_MESSAGE_TYPE, index, &flat) == B_OK;
    // `found` matters here: a missing item leaves `flat` empty, which would match the empty bytes
    // that `last` starts with.
    if (found && flat == last.flat)
        return last.moment;
    // Every field of the moment is read, whatever it held.
    LibDateTime moment(LibDate(false, false), LibTime(false, false));
    RestoreNested(archive, key, index, moment);
    if (found) {
        last.flat.assign(flat);
        last.moment = moment;
    }
    return moment;
}

constexpr struct {
    pimAccess access;
    const char* name;
} kAccessNames[] = {
    {kAccessPrivate, "Private"},
    {kAccessProtected, "Protected"},
    {kAccessPublic, "Public"},
};

} // namespace

pimAttachable::RareParts::RareParts(const RareParts& other) : description(other.description) {
    // A message can be left empty once its last source is removed; the copy goes without it.
    if (other.syncSources && !other.syncSources->IsEmpty())
        syncSources = std::make_unique<BMessage>(*other.syncSources);
}

pimAttachable::RareParts::RareParts() = default;

pimAttachable::RareParts::~RareParts() = default;

pimAttachable::pimAttachable() = default;

// m_lastModified is copied from m_created, which must therefore be declared before it. Restore
// replaces both.
pimAttachable::pimAttachable(ToBeRestored)
    : m_created(LibDateTime(LibDate(false, false), LibTime(false, false))),
      m_lastModified(m_created) {}

pimAttachable::pimAttachable(const pimAttachable& other)
    : pimObject(other), m_access(other.m_access), m_rare(other.m_rare), m_created(other.m_created),
      m_lastModified(other.m_lastModified) {}

pimAttachable::~pimAttachable() = default;

// Unlike the copy constructor, this leaves m_created alone: the record takes over the other's
// contents and last change but keeps its own moment of creation.
pimAttachable& pimAttachable::operator=(const pimAttachable& other) {
    pimObject::operator=(other);
    m_access = other.m_access;
    m_rare = other.m_rare;
    m_lastModified = other.m_lastModified;
    return *this;
}

LibString pimAttachable::AccessName() const {
    for (const auto& [access, name] : kAccessNames) {
        if (access == m_access)
            return name;
    }
    // Restore casts whatever number it finds, so a value outside the table can occur and gets an
    // empty name.
    return {};
}

// The spelling must match exactly, capitals included; null or any other name leaves the access as
// it is.
void pimAttachable::SetAccess(const char* name) {
    for (const auto& entry : kAccessNames) {
        if (name && std::string_view(name) == entry.name)
            m_access = entry.access;
    }
}

void pimAttachable::SetSyncSources(const BMessage* sources) {
    if (sources && !sources->IsEmpty())
        m_rare.Made().syncSources = std::make_unique<BMessage>(*sources);
    else if (m_rare)
        m_rare->syncSources.reset();
}

int32 pimAttachable::SyncSourceIndex(uint32 code) const {
    const BMessage* sources = SyncSources();
    if (!sources)
        return -1;
    BMessage source;
    for (int32 index = 0; sources->FindMessage(kSyncKey, index, &source) == B_OK; ++index) {
        if (source.what == code)
            return index;
    }
    return -1;
}

void pimAttachable::AddSyncSource(const BMessage& source) {
    const int32 index = SyncSourceIndex(source.what);
    std::unique_ptr<BMessage>& sources = m_rare.Made().syncSources;
    if (!sources)
        sources = std::make_unique<BMessage>();
    // Replacing in place keeps one entry for each `what` added here, and the other sources keep
    // their positions.
    if (index >= 0)
        sources->ReplaceMessage(kSyncKey, index, &source);
    else
        sources->AddMessage(kSyncKey, &source);
}

bool pimAttachable::SyncSourceAt(uint32 code, BMessage& source) const {
    const int32 index = SyncSourceIndex(code);
    // An index of 0 or more implies that SyncSources() is not null, so it can be followed here.
    return index >= 0 && SyncSources()->FindMessage(kSyncKey, index, &source) == B_OK;
}

bool pimAttachable::RemoveSyncSource(uint32 code) {
    const int32 index = SyncSourceIndex(code);
    return index >= 0 && SyncSources()->RemoveData(kSyncKey, index) == B_OK;
}

void pimAttachable::MakeEmpty() {
    // Sync sources outlast the emptying. Without them the whole rare part goes, and the
    // description with it.
    if (!SyncSources())
        m_rare.Reset();
    else
        m_rare->description.Clear();
}

void pimAttachable::Restore(const BMessage& archive, int32 index) {
    pimObject::Restore(archive, index);
    m_access = static_cast<pimAccess>(archive.FindInt32("access", index));
    SetDescription(archive.FindString("description", index));
    m_created = RestoredMoment(archive, "created", index);
    m_lastModified = RestoredMoment(archive, "last_modified", index);
    // Archive writes an empty message for a record without sources, so that case is settled here
    // without unpacking anything.
    if (IsArchivedAs(archive, kSyncKey, index, EmptyArchive())) {
        SetSyncSources(nullptr);
        return;
    }
    NestedScratch sources(archive, kSyncKey, index);
    SetSyncSources(&sources.Message());
}

void pimAttachable::Archive(BMessage& archive) const {
    pimObject::Archive(archive);
    archive.AddInt32("access", static_cast<int32>(m_access));
    archive.AddString("description", Description().View());
    ArchiveNested(archive, "created", Created());
    ArchiveNested(archive, "last_modified", LastModified());
    // Written in place of missing sources, so that the entries under this key stay in step with
    // those under the others.
    const BMessage none;
    const BMessage* sources = SyncSources();
    archive.AddMessage(kSyncKey, sources ? sources : &none);
}

void pimAttachable::PrintToStream(bool verbose) const {
    pimObject::PrintToStream(verbose);
    if (!verbose)
        return;

    LibLocaleDateTime format;
    format.SetShowSeconds(true);
    std::fprintf(stderr, "created : %s\n", format.Format(Created()).String());
    std::fprintf(stderr, "last modified : %s\n", format.Format(LastModified()).String());
    std::fprintf(stderr, "desc (%s)\n", Description().String());
    std::fprintf(stderr, "sync source:\n");
    BMessage source;
    for (int32 index = 0;
         SyncSources() && SyncSources()->FindMessage(kSyncKey, index, &source) == B_OK; ++index)
        source.PrintToStream();
}

// Overwrites the record's own two moments and does not put them back, so call it on a copy if they
// still matter. Records that differ only in these moments give equal bytes.
std::string pimAttachable::FlattenedWithoutMoments() {
    const LibDateTime never(LibDate(1, 1, 1970), LibTime(0, 0, 0));
    SetCreated(never);
    SetLastModified(never);
    BMessage archive;
    Archive(archive);
    return archive.Flattened();
}
