#pragma once

#include "codes/Codes.h"
#include "foundation/text/LibString.h"
#include "model/store/RecordStream.h"
#include "model/store/SeenVersions.h"
#include "model/store/StallWatch.h"
#include "platform/app/BMessage.h"
#include "platform/app/BMessenger.h"
#include "platform/storage/FollowedFile.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

class LibDateTime;

/// The client of the database server: one method for each request. Any thread may call it.
///
/// Changes are sent without waiting. When they cannot be delivered or written, the application gets
/// one `MSG_DB_NOTIFICATION` with the action `DB_FAILED`, and no more until saving has worked
/// again. Of the other statuses only `DB_NOT_HELD` means that a record is missing.
///
/// A server that has ended took with it whatever it had not committed. The next change launches
/// another, which opens the file again and is handed everything by the catch-up, before the change
/// itself. While that cannot be done, each commit that is lost is reported with `DB_FAILED`.
class podInterface {
public:
    /// Sends a new server everything that this program holds of the file, after `Reconnect`. It
    /// takes the store lock, under which it runs.
    using CatchUp = std::function<status_t()>;

    /// Stores records of one kind, many to a request. The last go out when it is destroyed. A batch
    /// of several requests is saved whole or not at all: should this program end before the commit
    /// that follows it, the server drops the part that it has.
    class Batch {
    public:
        Batch(podInterface& database, uint32 kind) : m_database(database), m_kind(kind) {}
        Batch(const Batch&) = delete;
        ~Batch() { Flush(false); }

        void Store(uint32 uid, const BMessage& record);

    private:
        void Flush(bool more);

        podInterface& m_database;
        uint32 m_kind;
        BMessage m_request{DB_STORE};
        bool m_split = false;
    };

    /// How long a request waits to be delivered, and then for its answer.
    static constexpr bigtime_t kPatience = 5'000'000;

    /// Launches the server when it is not running, and subscribes the application.
    podInterface();
    virtual ~podInterface();

    void Subscribe();
    void UnSubscribe();

    void SetCatchUp(CatchUp catchUp);
    /// Told on a thread of its own once a request has waited a short while for the server, and
    /// again once the server answers. Without it nothing is watched. Call it before other threads
    /// use the client.
    void SetStallNotice(StallWatch::Notice notice);
    /// The server has kept a request waiting, and not answered since.
    bool IsStalled() const;
    /// Launches a server when none runs, and has it open the file that was open last, under
    /// whatever name it now has; the application is told a new name as by the server. Fails with
    /// `DB_FILE_GONE` when that file is no longer to be found: neither a new one nor another file
    /// under its old name may stand in its place.
    [[nodiscard]] status_t Reconnect();
    /// Told by whoever watches programs end: the next change will not be sent to that one, which
    /// may still take requests while it goes.
    void ServerEnded(team_id team);
    /// Counts the servers that have taken over the file after another ended.
    uint32 Reconnections() const { return m_reconnections; }
    /// Why a change was lost with a server that ended, and no other has taken over since; `B_OK`
    /// when none was.
    status_t LostChanges() const { return m_lostChanges; }

    /// Waits for the outcome. After a failure the file that was open before is still open.
    /// A server that has ended is launched again.
    [[nodiscard]] status_t Open(const char* path, const char* mimeType, bool backup);
    /// As `Open`, but a server that holds no file, or this one, answers before it has checked all
    /// of it, and serves its records meanwhile. Nothing read may be used before `Checked` has found
    /// the file sound, and nothing else asked of the server; after a failure there, the file that
    /// was open before is still open, as after `Open`.
    [[nodiscard]] status_t OpenBeforeChecking(const char* path, const char* mimeType, bool backup);
    /// Waits for the checks of the file that `OpenBeforeChecking` opened, if they were left.
    [[nodiscard]] status_t Checked();
    /// No server takes the file up again after this.
    void Close();

    void Store(uint32 kind, uint32 uid, const BMessage& record);
    void Delete(uint32 kind, uint32 uid);
    void Commit();
    /// Until it is resumed, this program's own changes to the kind are not echoed to it.
    void SuspendNotification(uint32 kind);
    void ResumeNotification(uint32 kind);

    /// The outputs are left alone unless the result is `B_OK`.
    [[nodiscard]] status_t Obtain(uint32 kind, uint32 uid, BMessage& record);
    /// Positions count from 0; `DB_NOT_HELD` ends the kind.
    [[nodiscard]] status_t ObtainNext(uint32 kind, int32 position, uint32& uid, BMessage& record);
    /// A record that another program put into the file; see `FindForeign`.
    struct ForeignRecord {
        uint32 uid = 0;
        BMessage record;
        /// This program has changed or made a record of that uid since it read the file.
        bool overOurs = false;
    };
    /// After `Reconnect`, before anything is stored: the contacts or events of the file that this
    /// program neither read from it nor sent to it, as another program saved them while no server
    /// held the file for this one.
    [[nodiscard]] status_t FindForeign(uint32 kind, std::vector<ForeignRecord>& found);

    /// Hands over every record of the kind, in order, at far less than a request each. After a
    /// failure some may be missing.
    [[nodiscard]] status_t ObtainAll(uint32 kind,
                                     const std::function<void(uint32 uid, const BMessage&)>& take);
    /// As `ObtainAll`, but the records of each reply at once, in order, still as they came, for
    /// `take` to read out of it, on threads of its own if it will; they last until it returns. It
    /// gives back how many of them, from the first on, could be read: after fewer than all, the
    /// walk ends with `DB_DAMAGED`.
    [[nodiscard]] status_t ObtainAllInRuns(uint32 kind, const RecordStream::TakeFlat& take);

    status_t GetStats(int64& fileSize, int64& dataSize, LibDateTime& created, LibDateTime& modified,
                      LibString& version, bigtime_t patience = kPatience);
    /// Empty when no file is open.
    void GetPath(LibString& path);
    void Defragment();
    /// Waits for the outcome. The copy also holds changes that could not be written to the file.
    /// Right after storing every record, `storedEverything` lets it succeed even when the file has
    /// become unreadable.
    [[nodiscard]] status_t CopyTo(const LibString& path, bool storedEverything = false);

    /// Two-way when there is a `reply`. Returns how the sending went, not the server's status.
    status_t PostToServer(const BMessage& request, BMessage* reply = nullptr);

private:
    /// The outcome of the launch.
    status_t Connect();
    /// With `sameFile`, the server opens only the file that was open before.
    status_t OpenFile(const char* path, const char* mimeType, bool backup, bool checkLater,
                      bool sameFile = false);
    /// Tells the application where the file now lies.
    void ReportMove(const std::string& path);
    BMessenger Server();
    void Post(const BMessage& request);
    /// True when a new server has taken over.
    bool Revive();
    void ReportFailure(uint32 request, status_t status);
    status_t Ask(const BMessage& request, BMessage& reply, bigtime_t patience);
    /// Walks the records of a kind a reply at a time, and notes them as read.
    RecordStream Walk(uint32 kind, RecordStream::Reading reading);
    /// Tells the stall watch of a request that gave up waiting.
    void NoteTimeOut(status_t status);

    LibString m_signature;
    std::mutex m_serverLock;
    BMessenger m_server;
    LibString m_openPath; ///< Guarded by `m_serverLock`; empty while no file is open.
    /// The file that is open, wherever it moves. Guarded by `m_serverLock`.
    FollowedFile m_openFile;
    LibString m_mimeType;
    /// The server answered the opening before its checks.
    std::atomic<bool> m_checking = false;
    /// Open again should those checks fail. Guarded by `m_serverLock`.
    LibString m_openPathBeforeChecking;
    FollowedFile m_openFileBeforeChecking;
    std::atomic<bool> m_failureReported = false;
    CatchUp m_catchUp;
    /// Cleared by a failed attempt, so that the rest of that change does not try again.
    std::atomic<bool> m_reviveDue = true;
    std::atomic<bool> m_reviving = false;
    std::atomic<status_t> m_reviveStatus = B_OK;
    std::atomic<uint32> m_reconnections = 0;
    std::atomic<status_t> m_lostChanges = B_OK;
    /// Of the file that is open, and of the one before it while the new one is checked.
    SeenVersions m_seen;
    SeenVersions m_seenBeforeChecking;
    /// The file opened last is not the one before it. Guarded by `m_serverLock`.
    bool m_seenReplaced = false;
    /// Last, so that its thread ends before the rest goes.
    std::unique_ptr<StallWatch> m_stallWatch;
};

/// Why a request failed, as a sentence for an error box.
LibString DatabaseStatusText(status_t status);
