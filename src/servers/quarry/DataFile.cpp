#include "servers/quarry/DataFile.h"

#include "servers/quarry/Journals.h"

#include "codes/Codes.h"
#include "platform/support/StatusText.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <iterator>
#include <limits>
#include <memory>
#include <set>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace fs = std::filesystem;

namespace {

/// As many as a reply to a walk holds, so that each reply is served from one read.
constexpr RecordRun::Limits kReadAhead{.records = 256, .bytes = 512 * 1024};
constexpr int kBackupNiceness = 10;
/// Uids that a kind's list grows by at a time, when no change of that kind waits: a few runs of a
/// walk, listed in a fraction of a millisecond.
constexpr size_t kUidsAtOnce = 2048;
/// The first time, only as many as the first run and the two read beside it take, since the first
/// reply waits for them.
constexpr auto kFirstUids = static_cast<size_t>(3 * kReadAhead.records + 1);
/// As a limit of SQLite's, none.
constexpr int64 kAllUids = -1;
constexpr std::string_view kListUids =
    "SELECT uid FROM records WHERE kind = ? AND uid > ? ORDER BY uid LIMIT ?";

/// Enough for the upper pages of any file, which every read and change passes through. A walk of
/// the whole file keeps only the last pages that it read.
constexpr std::string_view kKeepFewPages = "PRAGMA cache_size = -8192";
/// The pages that a batch changes stay in memory until the commit. Without room beside them for the
/// others, each change in a large batch would read the pages above its record from the disk again.
constexpr std::string_view kKeepBatchPages = "PRAGMA cache_size = -49152";

/// While a transaction stays open, the file must be whole for anyone who copies it: its pages stay
/// in memory until the commit. A number of pages, unlike OFF, can be changed back within the
/// transaction.
constexpr std::string_view kKeepChangedPages = "PRAGMA cache_spill = 2147483647";
/// A commit that writes much at once may write pages into the file before it ends, beyond the room
/// for a batch's pages, with the journal beside it to undo them, as any commit does at its end.
constexpr std::string_view kSpillChangedPages = "PRAGMA cache_spill = 1";

/// Once the pages in memory take this much, what a batch changes after waits outside the
/// transaction, and its commit writes it. Counted as SQLite counts its pages, those read beside
/// those changed, so that neither the size of the records nor where they lie can take the batch
/// past the room for its pages; the rest of that room is left for the upper pages.
constexpr size_t kWriteAheadBytes = 36 * 1024 * 1024;
/// When the commit writes what waited, the pages stay within the same room, and those beyond it go
/// to the file, so that the commit needs no more memory than the batch before it.
constexpr std::string_view kKeepWrittenPages = "PRAGMA cache_size = -36864";
static_assert(kWriteAheadBytes == 36864 * 1024);
/// What a change adds to the journal and the file beside its record, about, for their write-back.
constexpr size_t kBytesOfAChange = 512;

/// A large commit writes the journal and then the file, and waits for the disk to hold each. When
/// the system is asked to start writing them every few megabytes, most is on the disk by then.
constexpr size_t kWriteBackBytes = 4 * 1024 * 1024;

/// True each time the count passes another `kWriteBackBytes`.
bool PassesWriteBackStep(size_t& count, size_t added) {
    const size_t before = count;
    count += added;
    return before / kWriteBackBytes != count / kWriteBackBytes;
}

/// Starts writing what the system holds of the file to the disk, and does not wait for it. The
/// commit's own synchronisation is what makes it safe.
void StartWriteBack(int descriptor) {
    if (descriptor >= 0)
        sync_file_range(descriptor, 0, 0, SYNC_FILE_RANGE_WRITE);
}

/// SQLite locks no journal, so a descriptor of its own may come and go. A descriptor of the data
/// file would let go of SQLite's locks when it is closed.
void StartJournalWriteBack(const std::string& path) {
    const int descriptor = open((path + "-journal").c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (descriptor < 0)
        return;
    StartWriteBack(descriptor);
    close(descriptor);
}

/// Where a link leads; the path itself when it cannot be followed.
std::string RealPath(const std::string& path) {
    std::error_code error;
    const fs::path real = fs::weakly_canonical(fs::absolute(path, error), error);
    return error ? path : real.string();
}

} // namespace

DataFile::~DataFile() {
    m_runReaders = {};
    m_uidLister.reset();
    FinishBackup();
    if (IsChecking())
        m_check.wait();
}

status_t DataFile::Open(const std::string& path, bool checkLater,
                        const std::optional<Identity>& expected) {
    m_path = path;
    m_realPath = RealPath(path);
    m_changes = Changes(fs::path(m_realPath).parent_path());
    const bool exists = access(m_realPath.c_str(), F_OK) == 0;
    if (expected && !exists)
        return DB_FILE_GONE;
    status_t status = exists ? CheckFileHeader(m_realPath) : CheckNewName(m_realPath);
    if (status == B_OK && !exists)
        status = CreatePrivateFile(m_realPath);
    // Before SQLite reads anything, which would roll in a journal that lies beside the file.
    if (status == B_OK)
        status = FileLock::Take(m_realPath, m_lock);
    // Told by the descriptor that holds the lock, since the name may lead elsewhere by now.
    if (status == B_OK && expected && !IsFile(*expected))
        status = DB_FILE_GONE;
    if (status == B_OK)
        status = CheckJournals(m_realPath, m_lock->Descriptor());
    if (status == B_OK)
        status = Connect(m_realPath);
    if (status == B_OK)
        status = KeepRollbackJournal(m_database);

    // The first read rolls back what a crash left, so only then is the size known.
    int64 pages = 0;
    if (status == B_OK)
        status = m_database.Ask("PRAGMA page_count", pages);
    if (status == B_OK && pages == 0)
        status = Create();
    else if (status == B_OK && checkLater)
        m_check =
            std::async(std::launch::async, [path = m_realPath, descriptor = m_lock->Descriptor()] {
                Database reader;
                const status_t opened = OpenHeldFile(reader, path, descriptor);
                return opened == B_OK ? CheckContent(reader, path, descriptor) : opened;
            });
    else if (status == B_OK)
        status = CheckContent(m_database, m_realPath, m_lock->Descriptor(), &m_unreadable);
    m_recordsChecked = status == B_OK && !IsChecking();
    m_messagesChecked = m_recordsChecked;
    // After the check, which reads every page and need not keep them.
    if (status == B_OK)
        status = m_database.Run(kKeepFewPages);
    if (status == B_OK && !IsChecking())
        RemoveUnfinishedCopies(fs::path(m_realPath).parent_path());
    return status;
}

status_t DataFile::FinishCheck() {
    if (!IsChecking())
        return m_checkStatus;
    m_checkStatus = m_check.get();
    m_recordsChecked = m_checkStatus == B_OK;
    if (m_checkStatus == B_OK)
        RemoveUnfinishedCopies(fs::path(m_realPath).parent_path());
    return m_checkStatus;
}

bool DataFile::HasCheckEnded() const {
    return IsChecking() && m_check.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

status_t DataFile::Connect(const std::string& path) {
    const std::optional<FileIdentity> held = FileIdentity::Of(m_lock->Descriptor());
    if (!held)
        return StatusFromErrno(errno);
    const status_t status = m_database.Open(path, *held);
    return status == B_OK ? m_database.Run(kKeepChangedPages) : status;
}

status_t DataFile::Create() {
    m_created = true;
    chmod(m_realPath.c_str(), S_IRUSR | S_IWUSR);

    // A backup beside a missing or empty file may be all that is left of that file. Moving it out
    // of the way keeps the new file's backup from replacing it.
    const std::string aside = BackupPath() + "-" + std::to_string(std::time(nullptr));
    rename(BackupPath().c_str(), aside.c_str());
    return CreateTables(m_database);
}

std::string DataFile::BackupPath() const {
    return m_realPath + ".backup";
}

void DataFile::StartBackup() {
    FinishBackup();
    if (m_created)
        return;
    // Only a copy of this file may take the place of the copy beside its name: were another file
    // under that name by now, that file's copy would go.
    const std::optional<FileIdentity> held =
        m_lock ? FileIdentity::Of(m_lock->Descriptor()) : std::nullopt;
    m_backup = std::thread([source = m_realPath, target = BackupPath(), held] {
        // Behind the requests, which the planner waits for while it starts. Its own threads
        // inherit this.
        setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kBackupNiceness);
        Database database;
        status_t status = held ? database.Open(source, *held) : B_NO_INIT;
        if (status == B_OK)
            status = WriteCopy(&database, target);
        if (status == DB_FILE_GONE)
            std::fprintf(stderr, "Quarry: no copy of %s written: the name leads to another file\n",
                         source.c_str());
        else if (status != B_OK)
            std::fprintf(stderr, "Quarry: cannot write %s: %s\n", target.c_str(),
                         StatusText(status));
    });
}

void DataFile::FinishBackup() {
    if (m_backup.joinable())
        m_backup.join();
}

bool DataFile::IsFile(const Identity& identity) const {
    return m_lock && FileIdentity::Of(m_lock->Descriptor()) == identity;
}

bool DataFile::IsAt(const std::string& path) const {
    const std::optional<FileIdentity> held =
        m_lock ? FileIdentity::Of(m_lock->Descriptor()) : std::nullopt;
    return held && held->IsAt(path);
}

bool DataFile::FollowMove() {
    if (!m_lock || IsAt(m_realPath))
        return false;
    std::error_code error;
    const std::string moved =
        fs::read_symlink("/proc/self/fd/" + std::to_string(m_lock->Descriptor()), error);

    if (error || !IsAt(moved))
        return false;
    // The journal must lie beside the file, and a connection remembers the name it was opened by.
    // The open transaction ends with the connection; the changes wait for the commit.
    StopWritingAhead();
    DropReadAhead();
    m_runReaders = {};
    m_uidLister.reset();
    if (Connect(moved) != B_OK || m_database.Run(kKeepFewPages) != B_OK)
        return false;
    m_path = moved;
    m_realPath = moved;
    return true;
}

void DataFile::Store(RecordKey key, std::string_view record) {
    Change(key, record);
}

void DataFile::Remove(RecordKey key) {
    Change(key, std::nullopt);
}

void DataFile::Change(RecordKey key, std::optional<std::string_view> record) {
    const bool first = m_changes.IsEmpty();
    // Whatever comes to be stored was read back as a message already.
    m_unreadable.erase(key);
    if (record)
        m_changes.Store(key, *record);
    else
        m_changes.Remove(key);
    m_uidsByKind.erase(key.kind);
    if (first) {
        m_writtenAhead = 0;
        m_keepsBatchPages = true;
        m_writingAhead = m_database.Run(kKeepChangedPages) == B_OK &&
                         m_database.Run(kKeepBatchPages) == B_OK &&
                         m_database.BeginTransaction() == B_OK;
    }
    if (!StillWritingAhead()) {
        StopWritingAhead();
    } else if (!m_writtenAtCommit.empty() || m_database.CacheBytes() > kWriteAheadBytes) {
        // The server would wait for the next change meanwhile, and the commit has enough to do.
        m_writtenAtCommit.push_back({key, record ? RecordChecksum(key, *record) : 0});
    } else {
        const bool passesStep =
            PassesWriteBackStep(m_writtenAhead, (record ? record->size() : 0) + kBytesOfAChange);
        if (WriteChange(m_database, key, record) != B_OK)
            StopWritingAhead();
        else if (passesStep)
            StartJournalWriteBack(m_realPath);
    }
}

// SQLite itself rolls back the open transaction when any statement, a read too, fails for want of
// memory or on the disk. The changes written so far are then gone from it, and a later one would go
// straight into the file: from there on the commit writes them all.
bool DataFile::StillWritingAhead() {
    if (m_writingAhead && !m_database.InTransaction())
        m_writingAhead = false;
    return m_writingAhead;
}

void DataFile::StopWritingAhead() {
    m_database.Discard();
    m_writingAhead = false;
    m_writtenAtCommit = {};
    if (std::exchange(m_keepsBatchPages, false))
        static_cast<void>(m_database.Run(kKeepFewPages)); // Only frees memory.
}

void DataFile::DropChanges() {
    StopWritingAhead();
    m_changes.Clear();
    DropReadAhead();
    StopListing();
    m_uidsByKind.clear();
}

void DataFile::TakeChangesFrom(DataFile& other) {
    other.StopWritingAhead();
    StopWritingAhead();
    m_changes.Merge(other.m_changes);
    DropReadAhead();
    StopListing();
    m_uidsByKind.clear();
}

status_t DataFile::Commit() {
    if (m_changes.IsEmpty())
        return B_OK;
    // Nothing read beside holds a lock on the file while it is written, nor outlives the commit.
    DropReadAhead();
    StopListing();
    status_t status = IsAt(m_realPath) ? B_OK : DB_FILE_GONE;
    if (status == B_OK && StillWritingAhead()) {
        status = WriteTheRest();
        if (status == B_OK)
            status = WriteModified(m_database);
        if (status == B_OK)
            status = m_database.EndTransaction();
    } else if (status == B_OK) {
        status = WriteAllChanges();
    }
    StopWritingAhead();
    if (status == B_OK)
        m_changes.Clear();
    return status;
}

status_t DataFile::WriteAllChanges() {
    const status_t status = m_database.Run(kSpillChangedPages);
    return status == B_OK ? WriteChanges(m_database, m_changes) : status;
}

// What came after the transaction was full, into it.
status_t DataFile::WriteTheRest() {
    if (m_writtenAtCommit.empty())
        return B_OK;
    // They came in the order of their uids, as a rule.
    if (!std::ranges::is_sorted(m_writtenAtCommit, {}, &Deferred::key))
        std::ranges::stable_sort(m_writtenAtCommit, {}, &Deferred::key);
    status_t status = m_database.Run(kSpillChangedPages);
    if (status == B_OK)
        status = m_database.Run(kKeepWrittenPages);
    size_t written = 0;
    for (auto change = m_writtenAtCommit.begin();
         status == B_OK && change != m_writtenAtCommit.end(); ++change) {
        // Only the last change of a record is what the record becomes, and what its checksum is of.
        if (const auto next = std::next(change);
            next != m_writtenAtCommit.end() && next->key == change->key)
            continue;
        std::string_view record;
        status = m_changes.Read(change->key, record);
        if (status == B_OK)
            status = WriteRecord(m_database, change->key, record, change->checksum);
        else if (status == DB_NOT_HELD)
            status = WriteChange(m_database, change->key, std::nullopt);
        // Pages that did not fit among those kept go to the file now, after the journal.
        if (PassesWriteBackStep(written, record.size() + kBytesOfAChange)) {
            StartJournalWriteBack(m_realPath);
            StartWriteBack(m_lock->Descriptor());
        }
    }
    return status;
}

status_t DataFile::Fetch(RecordKey key, std::string_view& record, bool walking) {
    if (m_changes.Contains(key))
        return m_changes.Read(key, record);
    if (!m_readAhead.Find(key.kind, key.uid, record)) {
        if (const status_t status = ReadAhead(key, walking); status != B_OK)
            return status;
        if (!m_readAhead.Find(key.kind, key.uid, record))
            return DB_NOT_HELD;
    }
    return B_OK;
}

// Each query locks the file, which costs more than reading a record, and clients walk whole kinds.
// While a walk's reply is sent, its next records are read beside. That connection sees only what
// was committed, which is what this one holds of every record without a change waiting.
status_t DataFile::ReadAhead(RecordKey first, bool walking) {
    // Before the first run is read here, so that their connections open meanwhile.
    if (walking)
        MakeRunReaders();
    if (m_overtaken.Covers(first.kind, first.uid)) {
        // The readers have gone on past it already.
        std::swap(m_readAhead, m_overtaken);
        m_overtaken.Clear();
        return B_OK;
    }
    if (walking && TakeOvertakingRun(first))
        return B_OK;
    RunReader* const near = m_runReaders[m_nearReader].get();
    uint32 guessed = 0;
    bool ahead = false;
    if (!near || !near->Take(first.kind, first.uid, m_readAhead)) {
        // The run after it, if any is being read, follows some other place.
        DropReadAhead();
        // Where the uids are listed, the readers need not wait for this run to learn where the
        // next ones begin.
        ahead = walking && GuessNextRun(first.kind, first.uid, guessed);
        if (ahead)
            StartReadingAhead(first.kind, guessed);
        if (const status_t status = m_readAhead.Read(m_database, first.kind, first.uid, kReadAhead,
                                                     walking && !m_messagesChecked);
            status != B_OK)
            return status;
    }
    uint32 next = 0;
    if (walking && m_readAhead.Next(next) && !(ahead && next == guessed))
        StartReadingAhead(first.kind, next);
    return B_OK;
}

const BMessage* DataFile::ReadyReply(RecordKey first, int32 position, int32 count,
                                     size_t fullReply) {
    const RecordRun& run = m_readAhead;
    // A change that waits would take the place of a record of the run, or come between two.
    if (!m_changes.IsEmpty() || !run.BeginsWith(first.kind, first.uid) || position < 0)
        return nullptr;
    const int32 records = run.Count();
    // The reply would stop within the run, or go on past it.
    if (records > count || run.BytesBeforeLast() >= fullReply ||
        position > std::numeric_limits<int32>::max() - records)
        return nullptr;
    if (records < count && run.Bytes() < fullReply && !run.HasEnded())
        return nullptr;
    if (m_messagesChecked) {
        for (int32 place = 0; !m_unreadable.empty() && place < records; ++place) {
            if (m_unreadable.contains({first.kind, run.UidAt(place)}))
                return nullptr;
        }
    } else if (!run.IsWellFormed()) {
        return nullptr;
    }

    // The positions of the records must be those of the uids in the run, and where the kind ends
    // within the reply, it must end there too.
    uint32 uid = 0;
    if (UidAt(first.kind, position + records - 1, uid) != B_OK)
        return nullptr;
    const std::vector<uint32>& uids = m_uidsByKind[first.kind].uids;
    for (int32 place = 0; place < records; ++place) {
        if (uids[static_cast<size_t>(position + place)] != run.UidAt(place))
            return nullptr;
    }
    if (records < count && run.Bytes() < fullReply &&
        UidAt(first.kind, position + records, uid) != DB_NOT_HELD)
        return nullptr;
    return &run.Reply();
}

// Two requests that a walk sends at once may come the wrong way round: the run after the next one
// is asked for first. The far reader has it, and the run that the near one holds is kept for the
// request that was overtaken, which follows.
bool DataFile::TakeOvertakingRun(RecordKey first) {
    if (!m_farStarted || first.uid != m_farFrom || !m_runReaders[0])
        return false;
    RunReader& near = *m_runReaders[m_nearReader];
    RunReader& far = *m_runReaders[1 - m_nearReader];
    m_farStarted = false;
    if (!far.Take(first.kind, first.uid, m_readAhead))
        return false;
    m_overtaken.Clear();
    static_cast<void>(near.Take(first.kind, m_nearFrom, m_overtaken));
    uint32 next = 0;
    if (m_readAhead.Next(next))
        StartReadingAhead(first.kind, next);
    return true;
}

void DataFile::GetReadyToWalk() {
    if (m_created)
        return;
    MakeRunReaders();
    // The first statement that a connection prepares reads the tables' schema too.
    static_cast<void>(m_database.Run(kListUids, {int64{0}, int64{0}, int64{0}}));
    static_cast<void>(RecordRun::Prepare(m_database));
}

void DataFile::MakeRunReaders() {
    if (m_runReaders[0] || !m_lock)
        return;
    if (const std::optional<FileIdentity> held = FileIdentity::Of(m_lock->Descriptor())) {
        for (std::unique_ptr<RunReader>& reader : m_runReaders)
            reader = std::make_unique<RunReader>(m_realPath, *held);
        m_uidLister = std::make_unique<UidLister>(m_realPath, *held);
    }
}

void DataFile::StartReadingAhead(uint32 kind, uint32 from) {
    MakeRunReaders();
    if (!m_runReaders[0])
        return;
    // The far reader was guessed to begin where the walk comes next: it becomes the near one, and
    // the one that has just been taken from reads the run after it.
    if (m_farStarted && m_farFrom == from) {
        m_nearReader = 1 - m_nearReader;
    } else {
        if (m_farStarted)
            m_runReaders[1 - m_nearReader]->Drop();
        m_runReaders[m_nearReader]->Start(kind, from, kReadAhead, !m_messagesChecked);
    }
    m_nearFrom = from;
    m_farStarted = GuessNextRun(kind, from, m_farFrom);
    if (m_farStarted)
        m_runReaders[1 - m_nearReader]->Start(kind, m_farFrom, kReadAhead, !m_messagesChecked);
}

bool DataFile::GuessNextRun(uint32 kind, uint32 from, uint32& next) {
    if (!m_uidsByKind.contains(kind))
        return false;
    for (;;) {
        const UidList& list = m_uidsByKind[kind];
        const auto place =
            static_cast<size_t>(std::ranges::lower_bound(list.uids, from) - list.uids.begin());
        const size_t after = place + static_cast<size_t>(kReadAhead.records);
        if (after < list.uids.size()) {
            next = list.uids[after];
            return true;
        }
        if (list.whole || ListUidsTo(kind, after) != B_OK)
            return false;
    }
}

void DataFile::DropReadAhead() {
    for (const std::unique_ptr<RunReader>& reader : m_runReaders) {
        if (reader)
            reader->Drop();
    }
    m_farStarted = false;
    m_readAhead.Clear();
    m_overtaken.Clear();
}

void DataFile::StopListing() {
    if (m_uidLister)
        m_uidLister->Drop();
}

status_t DataFile::UidAt(uint32 kind, int32 position, uint32& uid) {
    if (position < 0)
        return DB_NOT_HELD;
    if (const status_t status = ListUidsTo(kind, static_cast<size_t>(position)); status != B_OK)
        return status;
    const std::vector<uint32>& uids = m_uidsByKind[kind].uids;
    if (static_cast<size_t>(position) >= uids.size())
        return DB_NOT_HELD;
    uid = uids[static_cast<size_t>(position)];
    return B_OK;
}

// Without changes of the kind, its list grows a part at a time, as far as it is asked for. Changes
// that wait would move the positions of the uids after theirs, so with any the list is made whole
// at once, with them in it.
status_t DataFile::ListUidsTo(uint32 kind, size_t position) {
    const auto [found, added] = m_uidsByKind.try_emplace(kind);
    UidList& list = found->second;
    status_t status = added ? ListChangedUids(kind, list) : B_OK;
    while (status == B_OK && !list.whole && list.uids.size() <= position) {
        const size_t wanted = position + 1 - list.uids.size();
        // A failure there leaves the rest to be listed here.
        if (m_uidLister && !list.uids.empty() && m_uidLister->Continues(kind, list.uids.back()) &&
            m_uidLister->Take(wanted, list.uids, list.whole) == B_OK)
            continue;
        const size_t step = list.uids.empty() ? kFirstUids : kUidsAtOnce;
        status = ListMoreUids(kind, static_cast<int64>(std::max(step, wanted)), list);
        // The walk that asked goes on to the rest, which is listed beside it from here on.
        if (status == B_OK && !list.whole && m_uidLister && !list.uids.empty())
            m_uidLister->Start(kind, list.uids.back());
    }
    if (status != B_OK)
        m_uidsByKind.erase(found);
    return status;
}

status_t DataFile::ListChangedUids(uint32 kind, UidList& list) {
    std::vector<uint32> stored;
    std::vector<uint32> removed;
    m_changes.ForEachKey([&](RecordKey key, bool isStored) {
        if (key.kind == kind)
            (isStored ? stored : removed).push_back(key.uid);
    });
    if (stored.empty() && removed.empty())
        return B_OK;
    if (const status_t status = ListMoreUids(kind, kAllUids, list); status != B_OK)
        return status;
    std::vector<uint32> kept;
    std::ranges::set_difference(list.uids, removed, std::back_inserter(kept));
    list.uids.clear();
    std::ranges::set_union(kept, stored, std::back_inserter(list.uids));
    return B_OK;
}

status_t DataFile::ListMoreUids(uint32 kind, int64 count, UidList& list) {
    const int64 last = list.uids.empty() ? -1 : int64{list.uids.back()};
    const size_t before = list.uids.size();
    const status_t status =
        m_database.Run(kListUids, {int64{kind}, last, count}, [&](const Database::Row& row) {
            list.uids.push_back(static_cast<uint32>(row.Number(0)));
        });
    list.whole = count == kAllUids || static_cast<int64>(list.uids.size() - before) < count;
    return status;
}

status_t DataFile::GetStatistics(Statistics& statistics) {
    int64 pageSize = 0;
    int64 pages = 0;
    int64 freePages = 0;
    status_t status = m_database.Ask("PRAGMA page_size", pageSize);
    if (status == B_OK)
        status = m_database.Ask("PRAGMA page_count", pages);
    if (status == B_OK)
        status = m_database.Ask("PRAGMA freelist_count", freePages);
    if (status != B_OK)
        return status;

    statistics.fileSize = pages * pageSize;
    statistics.dataSize = (pages - freePages) * pageSize;
    return m_database.Run("SELECT created, modified FROM stamps", {},
                          [&](const Database::Row& row) {
                              statistics.created = row.Number(0);
                              statistics.modified = row.Number(1);
                          });
}

status_t DataFile::Defragment() {
    FinishBackup();
    DropReadAhead();
    StopListing();
    return m_database.Run("VACUUM");
}

status_t DataFile::CopyTo(const std::string& path, bool changesAreWhole) {
    if (IsAt(path))
        return B_NOT_ALLOWED;
    FinishBackup();
    // The copy is read through the connection, and takes the changes from memory.
    StopWritingAhead();
    const status_t status = WriteCopy(&m_database, RealPath(path), m_changes);
    if (status == B_OK || !changesAreWhole || !HasChanges())
        return status;
    return WriteCopy(nullptr, RealPath(path), m_changes);
}
