#include "model/records/pimAttachable.h"

#include "foundation/time/LibLocaleDateTime.h"
#include "model/records/NestedArchive.h"

#include <cstdio>

namespace {

constexpr char kSyncKey[] = "sync";

constexpr struct {
    pimAccess access;
    const char* name;
} kAccessNames[] = {
    {kAccessPrivate, "Private"},
    {kAccessProtected, "Protected"},
    {kAccessPublic, "Public"},
};

} // namespace

pimAttachable::pimAttachable(uint32 kind) : pimObject(kind) {}

pimAttachable::pimAttachable(const pimAttachable& other)
    : pimObject(other), m_access(other.m_access), m_rare(other.m_rare), m_created(other.m_created),
      m_lastModified(other.m_lastModified) {
    SetSyncSources(other.m_syncSources.get());
}

pimAttachable::~pimAttachable() = default;

pimAttachable& pimAttachable::operator=(const pimAttachable& other) {
    pimObject::operator=(other);
    m_access = other.m_access;
    m_rare = other.m_rare;
    m_lastModified = other.m_lastModified;
    SetSyncSources(other.m_syncSources.get());
    return *this;
}

LibString pimAttachable::AccessName() const {
    for (const auto& [access, name] : kAccessNames) {
        if (access == m_access)
            return name;
    }
    return {};
}

void pimAttachable::SetAccess(const char* name) {
    for (const auto& entry : kAccessNames) {
        if (name && std::string_view(name) == entry.name)
            m_access = entry.access;
    }
}

void pimAttachable::SetSyncSources(const BMessage* sources) {
    m_syncSources = sources && !sources->IsEmpty() ? std::make_unique<BMessage>(*sources) : nullptr;
}

int32 pimAttachable::SyncSourceIndex(uint32 code) const {
    if (!m_syncSources)
        return -1;
    BMessage source;
    for (int32 index = 0; m_syncSources->FindMessage(kSyncKey, index, &source) == B_OK; ++index) {
        if (source.what == code)
            return index;
    }
    return -1;
}

void pimAttachable::AddSyncSource(const BMessage& source) {
    if (!m_syncSources)
        m_syncSources = std::make_unique<BMessage>();
    if (const int32 index = SyncSourceIndex(source.what); index >= 0)
        m_syncSources->ReplaceMessage(kSyncKey, index, &source);
    else
        m_syncSources->AddMessage(kSyncKey, &source);
}

bool pimAttachable::SyncSourceAt(uint32 code, BMessage& source) const {
    const int32 index = SyncSourceIndex(code);
    return index >= 0 && m_syncSources->FindMessage(kSyncKey, index, &source) == B_OK;
}

bool pimAttachable::RemoveSyncSource(uint32 code) {
    const int32 index = SyncSourceIndex(code);
    return index >= 0 && m_syncSources->RemoveData(kSyncKey, index) == B_OK;
}

void pimAttachable::MakeEmpty() {
    m_rare.Clear();
}

void pimAttachable::Restore(const BMessage& archive, int32 index) {
    pimObject::Restore(archive, index);
    m_access = static_cast<pimAccess>(archive.FindInt32("access", index));
    SetDescription(archive.FindString("description", index));
    RestoreNested(archive, "created", index, m_created);
    RestoreNested(archive, "last_modified", index, m_lastModified);
    NestedScratch sources;
    archive.FindMessage(kSyncKey, index, &sources.Message());
    SetSyncSources(&sources.Message());
}

void pimAttachable::Archive(BMessage& archive) const {
    pimObject::Archive(archive);
    archive.AddInt32("access", static_cast<int32>(m_access));
    archive.AddString("description", Description().View());
    ArchiveNested(archive, "created", m_created);
    ArchiveNested(archive, "last_modified", m_lastModified);
    const BMessage none;
    archive.AddMessage(kSyncKey, m_syncSources ? m_syncSources.get() : &none);
}

void pimAttachable::PrintToStream(bool verbose) const {
    pimObject::PrintToStream(verbose);
    if (!verbose)
        return;

    LibLocaleDateTime format;
    format.SetShowSeconds(true);
    std::fprintf(stderr, "created : %s\n", format.Format(m_created).String());
    std::fprintf(stderr, "last modified : %s\n", format.Format(m_lastModified).String());
    std::fprintf(stderr, "desc (%s)\n", Description().String());
    std::fprintf(stderr, "sync source:\n");
    BMessage source;
    for (int32 index = 0;
         m_syncSources && m_syncSources->FindMessage(kSyncKey, index, &source) == B_OK; ++index)
        source.PrintToStream();
}

std::string pimAttachable::FlattenedWithoutMoments() {
    const LibDateTime never(LibDate(1, 1, 1970), LibTime(0, 0, 0));
    SetCreated(never);
    SetLastModified(never);
    BMessage archive;
    Archive(archive);
    return archive.Flattened();
}
