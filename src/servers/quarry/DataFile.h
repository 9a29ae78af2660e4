#pragma once

#include "servers/quarry/DataFileFormat.h"
#include "servers/quarry/FileLock.h"
#include "servers/quarry/RecordRun.h"
#include "servers/quarry/RunReader.h"
#include "servers/quarry/UidLister.h"

#include <array>
#include <ctime>
#include <future>
#include <optional>
#include <set>
#include <sys/types.h>
#include <thread>
#include <vector>

/// One open data file. Changes wait in memory, where reads see them, until `Commit` saves them in
/// one transaction. They are written into that transaction as they come, so that committing has
/// little left to do; the file itself stays as it was until then. When writing or committing fails
/// they go on waiting, so that a later commit, which writes them all again, or a copy saves them.
class DataFile {
public:
    struct Statistics {
        int64 fileSize = 0;
        int64 dataSize = 0;
        std::time_t created = 0;
        std::time_t modified = 0;
    };

    using Identity = FileIdentity;

    DataFile() = default;
    /// Waits for the backup and the checks. Changes that were not committed are dropped.
    ~DataFile();

    /// Creates a missing or empty file. Any file but a sound data file is refused and left as it
    /// is, and so is one that another process holds or beside which lies a journal that is not
    /// its own. A file kept with a write-ahead log is turned back to a rollback journal, so that
    /// the one file holds all of it. Call once.
    ///
    /// With `checkLater`, a file with records is checked on threads of its own, and may be read
    /// meanwhile. Until `FinishCheck` has found it sound, nothing but `Fetch`, `UidAt` and
    /// `GetReadyToWalk` may be called, and nothing read may be used for more than to be thrown away
    /// after a failure.
    ///
    /// With `expected`, the path must lead to that very file: when it leads to none, it is not
    /// created, and when it leads to another, that one is not touched; both are `DB_FILE_GONE`.
    [[nodiscard]] status_t Open(const std::string& path, bool checkLater = false,
                                const std::optional<Identity>& expected = std::nullopt);
    /// Waits for the checks that `Open` left running, and answers theirs or a later outcome. After
    /// a failure, the file is to be let go of as it is.
    [[nodiscard]] status_t FinishCheck();
    bool IsChecking() const { return m_check.valid(); }
    /// The checks that `Open` left running have ended, and `FinishCheck` would not wait.
    bool HasCheckEnded() const;
    /// Renews the copy beside the file, in the background. A file that `Open` created has none.
    void StartBackup();
    void FinishBackup();

    /// The path as it was given, or as it is since the file moved.
    const std::string& Path() const { return m_path; }
    bool IsAt(const std::string& path) const;
    bool IsFile(const Identity& identity) const;
    /// Whether both hold the one file, wherever it lies.
    bool SharesFileWith(const DataFile& other) const { return m_lock && m_lock == other.m_lock; }
    /// Goes on under the file's new name when it was renamed, and says whether it was.
    bool FollowMove();

    void Store(RecordKey key, std::string_view record);
    void Remove(RecordKey key);
    bool HasChanges() const { return !m_changes.IsEmpty(); }
    /// Forgets every change that waits, as if none had come.
    void DropChanges();
    void TakeChangesFrom(DataFile& other);
    [[nodiscard]] status_t Commit();

    /// The record stays valid until the next call. A `walking` caller goes on to ask for the
    /// records after it, which are then read beside.
    [[nodiscard]] status_t Fetch(RecordKey key, std::string_view& record, bool walking = false);
    /// Whether the record that `Fetch` gave last is known to be read back as a message without
    /// another look at its bytes: every record that came to be stored is, once the file is found
    /// sound, and so is each that the checks before an open answered or the readers beside a walk
    /// found to be one.
    bool IsKnownReadable(RecordKey key) const {
        if (m_changes.Contains(key))
            return m_recordsChecked;
        return m_messagesChecked ? !m_unreadable.contains(key)
                                 : m_readAhead.FoundWellFormed(key.kind, key.uid);
    }
    /// About what this many records from `key` on take, as far as they were read already.
    size_t BytesAhead(RecordKey key, int32 records) const {
        return m_readAhead.BytesFrom(key.kind, key.uid, static_cast<size_t>(records));
    }
    /// The reply to a walk's request for `count` records from `position` on, whose first record
    /// `Fetch` has just given, as it is to be sent: when the records that the reply would hold,
    /// of no more than `fullReply` bytes but for the one that reaches it, are those of the run read
    /// beside, each known to be read back as a message. Null when the reply is to be put together
    /// record by record. Valid until the next call.
    const BMessage* ReadyReply(RecordKey first, int32 position, int32 count, size_t fullReply);
    /// Readies what the first walk of a file with records needs, so that it answers sooner: for a
    /// caller that would only wait for the next request meanwhile.
    void GetReadyToWalk();
    /// Positions count the records of one kind from 0, in the order of their uids.
    [[nodiscard]] status_t UidAt(uint32 kind, int32 position, uint32& uid);

    [[nodiscard]] status_t GetStatistics(Statistics& statistics);
    [[nodiscard]] status_t Defragment();
    /// The copy includes the changes that are still waiting. When they are all the
    /// records there are, it does without a file that can no longer be read.
    [[nodiscard]] status_t CopyTo(const std::string& path, bool changesAreWhole = false);

private:
    [[nodiscard]] status_t Connect(const std::string& path);
    [[nodiscard]] status_t Create();
    void Change(RecordKey key, std::optional<std::string_view> record);
    [[nodiscard]] status_t WriteAllChanges();
    [[nodiscard]] status_t WriteTheRest();
    void StopWritingAhead();
    bool StillWritingAhead();
    struct UidList;
    /// Lists the uids of the kind at least as far as this position, or all of them.
    [[nodiscard]] status_t ListUidsTo(uint32 kind, size_t position);
    /// Makes the list whole when changes of the kind wait.
    [[nodiscard]] status_t ListChangedUids(uint32 kind, UidList& list);
    /// Adds the next `count` uids of the file to the list, or as many as there are.
    [[nodiscard]] status_t ListMoreUids(uint32 kind, int64 count, UidList& list);
    [[nodiscard]] status_t ReadAhead(RecordKey first, bool walking);
    /// For the first walk.
    void MakeRunReaders();
    /// Has the readers read the runs that a walk comes to after the one that it has just come to,
    /// which begins at `from`.
    void StartReadingAhead(uint32 kind, uint32 from);
    /// Where the run after one that begins at `from` would begin, as far as the uids of the kind
    /// tell; false when that is past the last.
    bool GuessNextRun(uint32 kind, uint32 from, uint32& next);
    /// When the far reader has the run that begins with `first`, because the request for it came
    /// before the one for the run that the near reader has, takes it in place of what was read
    /// last.
    bool TakeOvertakingRun(RecordKey first);
    /// What was read beside can no longer be trusted to be what the file holds.
    void DropReadAhead();
    /// Nor what was listed beside, of any kind.
    void StopListing();
    std::string BackupPath() const;

    /// Names the file wherever it moves. Outlives the connection, since letting go of it would
    /// drop the connection's locks.
    std::shared_ptr<FileLock> m_lock;
    Database m_database;
    std::string m_path;
    std::string m_realPath;
    bool m_created = false;
    std::thread m_backup;
    std::future<status_t> m_check;
    status_t m_checkStatus = B_OK;
    /// The checks have ended well.
    bool m_recordsChecked = false;
    /// The checks ran before the open answered, and found the records in `m_unreadable` not to be
    /// read back as messages. Checks beside a walk leave that to the walk's readers, which would
    /// look at the same records meanwhile.
    bool m_messagesChecked = false;
    std::set<RecordKey> m_unreadable;
    /// An open transaction holds every change that is waiting.
    bool m_writingAhead = false;
    /// Roughly what the open transaction has written, for the steps of the write-back.
    size_t m_writtenAhead = 0;
    bool m_keepsBatchPages = false;
    /// A change that came once the open transaction held enough.
    struct Deferred {
        RecordKey key;
        /// Of the record stored, worked out while the batch still comes; 0 for a removal.
        int64 checksum = 0;
    };
    /// In the order they came; some keys twice, of which the last holds.
    std::vector<Deferred> m_writtenAtCommit;

    Changes m_changes;
    /// The uids of a kind in order, from the first. A walk asks for its first records before
    /// the server has listed the rest, which a large file takes a while for.
    struct UidList {
        std::vector<uint32> uids;
        bool whole = false;
    };
    std::map<uint32, UidList> m_uidsByKind;
    RecordRun m_readAhead;
    /// The run that the near reader had when the request for the one after it came first.
    RecordRun m_overtaken;
    /// Read the next two runs of a walk while the one before is sent, each a run at a time, so that
    /// reading them takes no longer than sending them. Made for the first walk.
    std::array<std::unique_ptr<RunReader>, 2> m_runReaders;
    /// The one that reads the run that the walk comes to next, from `m_nearFrom`. The other reads
    /// the run after it, from `m_farFrom`, when `m_farStarted`.
    size_t m_nearReader = 0;
    uint32 m_nearFrom = 0;
    bool m_farStarted = false;
    uint32 m_farFrom = 0;
    /// Lists the rest of the uids of a walk's kind, once the first were listed here. Made with the
    /// readers.
    std::unique_ptr<UidLister> m_uidLister;
};
