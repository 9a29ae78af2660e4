/*
 * Carries a client's requests for records and files to a database server in another process.
 * Questions go through Ask, which waits for a reply and takes the status from it; changes go
 * through Post, which does not wait for a result and reports failures to the application as
 * messages. When the server has ended, Post has the catch-up callback restore things before it
 * sends the change again. The messenger, the open file and its path are shared under one lock,
 * while the versions read and sent are noted along the way, so that FindForeign can tell the
 * records that another program wrote.
 */
#include "model/store/podInterface.h"

#include "foundation/time/LibDateTime.h"
#include "model/store/RecordStream.h"
#include "platform/app/BApplication.h"
#include "platform/app/BMessage.h"
#include "platform/app/BRoster.h"
#include "platform/storage/InstalledPrograms.h"
#include "platform/support/StatusText.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unordered_map>

namespace {

constexpr bigtime_t kTimeout = podInterface::kPatience;
/// For the question whether a server that kept a request waiting answers again.
constexpr bigtime_t kProbePatience = 1'000'000;
// Opening checks the whole file and copying writes it, which a slow disk can make long.
constexpr bigtime_t kWholeFileTimeout = 120'000'000;
constexpr int32 kRecordsPerRequest = 256;
constexpr int kReconnectAttempts = 3;
constexpr bigtime_t kReconnectPause = 200'000;
/// No further record joins a batch of this many bytes.
constexpr ssize_t kFullBatch = 64 * 1024;

BMessage KindRequest(uint32 what, uint32 kind) {
    BMessage request(what);
    request.AddInt64("k", kind);
    return request;
}

/// The requests that bring changes to the file.
bool IsSaving(uint32 what) {
    // Post revives an ended server for these three alone; a close or a defragmentation does not
    // start one.
    return what == DB_STORE || what == DB_REMOVE || what == DB_COMMIT;
}

/// As by a signal: such a process answers nothing until it is let go on.
bool IsStopped(team_id team) {
    std::ifstream stat("/proc/" + std::to_string(team) + "/stat");
    std::string line;
    std::getline(stat, line);
    // The state follows the name, which is in parentheses and may hold any character.
    const size_t nameEnd = line.rfind(')');
    // The state letter stands two places after the last parenthesis: in "41 (db) T 1" that one is
    // at 6 and the letter at 8. T is a process stopped by a signal, t one stopped by a tracer. A
    // process that is gone gives an empty line, and so counts as not stopped.
    return nameEnd != std::string::npos && nameEnd + 2 < line.size() &&
           (line[nameEnd + 2] == 'T' || line[nameEnd + 2] == 't');
}

BMessage RecordRequest(uint32 what, uint32 kind, uint32 uid) {
    BMessage request = KindRequest(what, kind);
    request.AddInt32("u", static_cast<int32>(uid));
    return request;
}

/// Of the record that a request or reply holds at this index, as it travels.
uint64 HashOfRecord(const BMessage& message, int32 index) {
    // The hash covers the flattened bytes, not the fields, so the versions sent and read compare
    // equal only if the bytes do. With no record at the index it is 0.
    const void* bytes = nullptr;
    ssize_t size = 0;
    if (message.FindData("d", B_MESSAGE_TYPE, index, &bytes, &size) != B_OK)
        return 0;
    return SeenVersions::Hash(bytes, static_cast<size_t>(size));
}

/// Notes the records of a reply as read.
void NoteRead(SeenVersions& seen, uint32 kind, const BMessage& reply) {
    const BMessage::Items uids = reply.FindItems("u", B_INT32_TYPE);
    const BMessage::Items records = reply.FindItems("d", B_MESSAGE_TYPE);
    // Uids and records belong together by index; should one list be shorter, the rest of the other
    // is left out.
    for (int32 index = 0; index < std::min(uids.Count(), records.Count()); ++index) {
        uint32 uid = 0;
        // Copied rather than cast, since the bytes inside a message need not be aligned for a
        // uint32.
        std::memcpy(&uid, uids.At(index).data(), sizeof uid);
        const std::string_view record = records.At(index);
        seen.Read(kind, uid, SeenVersions::Hash(record.data(), record.size()));
    }
}

/// What kind of thing lies at the path, for a sentence.
const char* WhatLiesAt(const std::string& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0)
        return "something";
    if (S_ISFIFO(info.st_mode))
        return "a pipe (FIFO)";
    if (S_ISDIR(info.st_mode))
        return "a folder";
    if (S_ISSOCK(info.st_mode))
        return "a socket";
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode))
        return "a device";
    return "something other than a file";
}

} // namespace

void podInterface::Batch::Store(uint32 uid, const BMessage& record) {
    m_request.AddInt32("u", static_cast<int32>(uid));
    m_request.AddMessage("d", &record);
    // The record just added is the last one, hence the count less one. It is noted before the
    // request can leave, so no reader can meet this version in the file before it is known as
    // ours.
    if (SeenVersions::Tracks(m_kind))
        m_database.m_seen.Sent(m_kind, uid, HashOfRecord(m_request, m_request.CountItems("d") - 1));
    // Checked after the record is in, so a request can exceed the limit by its last record: 60 KiB
    // waiting and one of 10 KiB go out together as 70.
    if (m_request.FlattenedSize() >= kFullBatch)
        Flush(true);
}

void podInterface::Batch::Flush(bool more) {
    if (m_request.IsEmpty())
        return;
    // The kind is added only now, so that an empty request means that no record waits; MakeEmpty
    // takes it out again for the next part.
    m_request.AddInt64("k", m_kind);
    // Once one part was sent with more to follow, the flag stays set, and the last part is marked
    // too although it is flushed with more false. Records that fit in a single request go without
    // the mark.
    m_split |= more;
    if (m_split)
        m_request.AddBool("batch", true);
    m_database.Post(m_request);
    m_request.MakeEmpty();
}

podInterface::podInterface() {
    Connect();
}

podInterface::~podInterface() {
    UnSubscribe();
}

status_t podInterface::Connect() {
    status_t status = B_OK;
    if (!be_roster->IsRunning(kQuarrySignature))
        status = be_roster->Launch(kQuarrySignature);
    {
        const std::lock_guard lock(m_serverLock);
        // Set even if the launch failed, as the check below asks this messenger whether a server
        // can be reached after all. The lock is let go before Subscribe, which takes it again
        // through Server().
        m_server = BMessenger(kQuarrySignature);
    }
    Subscribe();
    if (status == B_OK || Server().IsValid())
        return B_OK;
    if (status == B_BAD_TYPE)
        return DB_RUNTIME_BLOCKED;
    return status == B_DEVICE_FULL ? DB_RUNTIME_FULL : status;
}

BMessenger podInterface::Server() {
    const std::lock_guard lock(m_serverLock);
    return m_server;
}

void podInterface::Subscribe() {
    BMessage request(DB_SUBSCRIBE);
    // Sent past Post, so that a failure here neither starts a revival nor reaches the user as a
    // lost change.
    PostToServer(request);
    m_signature = be_app ? be_app->Signature() : "";
}

void podInterface::UnSubscribe() {
    BMessage request(DB_UNSUBSCRIBE);
    // Uses the signature kept by Subscribe, so it names the same subscriber even if be_app is null
    // by now.
    request.AddString("mime", m_signature.String());
    PostToServer(request);
}

void podInterface::SetCatchUp(CatchUp catchUp) {
    m_catchUp = std::move(catchUp);
}

void podInterface::SetStallNotice(StallWatch::Notice notice) {
    // Ends the old watch and joins its thread before another is made, so two never give notices at
    // once.
    m_stallWatch.reset();
    // Goes around Ask, so the probe neither enters itself among the waiting requests nor notes a
    // timeout of its own. Any result but a timeout counts as an answer, even an error: a server
    // that has ended is no longer a stalled one.
    const auto probe = [this] {
        const BMessage request(DB_GET_PATH);
        BMessage reply;
        return Server().SendMessage(&request, &reply, kProbePatience, kProbePatience) !=
               B_TIMED_OUT;
    };
    const auto stopped = [this] { return IsStopped(Server().Team()); };
    m_stallWatch = std::make_unique<StallWatch>(std::move(notice), probe, stopped);
}

bool podInterface::IsStalled() const {
    return m_stallWatch && m_stallWatch->IsStalled();
}

status_t podInterface::Open(const char* path, const char* mimeType, bool backup) {
    return OpenFile(path, mimeType, backup, false);
}

status_t podInterface::OpenBeforeChecking(const char* path, const char* mimeType, bool backup) {
    return OpenFile(path, mimeType, backup, true);
}

status_t podInterface::Checked() {
    // The exchange lets one caller alone collect the result; later calls, and calls after an open
    // that left no checks running, return at once.
    if (!m_checking.exchange(false))
        return B_OK;
    BMessage reply;
    const status_t status = Ask(DB_OPENED, reply, kWholeFileTimeout);
    if (status != B_OK) {
        // The checks failed, so the names and the versions go back to those of the file before.
        // The versions were set aside only if they had been replaced; otherwise m_seen still fits
        // and stays.
        const std::lock_guard lock(m_serverLock);
        m_openPath = m_openPathBeforeChecking;
        m_openFile = std::move(m_openFileBeforeChecking);
        if (m_seenReplaced)
            m_seen = std::move(m_seenBeforeChecking);
    }
    return status;
}

// Opens a file through the server, starting one first if none can be reached. Nothing about the
// file open so far changes unless the server accepts, so after a failure the path, the followed
// file and the versions still describe the earlier one. With sameFile, used by Reconnect, the
// request also carries the device and inode of the file that is meant.
status_t podInterface::OpenFile(const char* path, const char* mimeType, bool backup,
                                bool checkLater, bool sameFile) {
    if (!Server().IsValid()) {
        if (const status_t status = Connect(); status != B_OK)
            return status;
    }

    BMessage request(DB_OPEN);
    request.AddString("path", path);
    request.AddString("mime", mimeType);
    request.AddBool("backup", backup);
    if (checkLater)
        request.AddBool("later", true);
    if (sameFile) {
        const std::lock_guard lock(m_serverLock);
        request.AddInt64("device", static_cast<int64>(m_openFile.Device()));
        request.AddInt64("inode", static_cast<int64>(m_openFile.Inode()));
    }
    BMessage reply;
    const status_t status = Ask(request, reply, kWholeFileTimeout);
    // The server's reply decides, not the wish in checkLater: without "checking" in it, Checked
    // has nothing to wait for.
    m_checking = status == B_OK && reply.FindBool("checking");
    if (status == B_OK) {
        // A file opened afresh starts clean: one failure may be reported again, a revival may be
        // tried again, and no changes count as lost.
        m_failureReported = false;
        m_reviveDue = true;
        m_lostChanges = B_OK;
        // The server holds it by now, so the name still leads to the file that it opened.
        FollowedFile opened;
        if (!sameFile)
            opened.Follow(path);
        const std::lock_guard lock(m_serverLock);
        // What was seen of a file holds for as long as it is open, whatever it is opened by.
        m_seenReplaced = !sameFile && !(opened.IsFollowing() && m_openFile.IsFollowing() &&
                                        opened.Device() == m_openFile.Device() &&
                                        opened.Inode() == m_openFile.Inode());
        if (m_seenReplaced) {
            SeenVersions before = m_seen.Exchange({});
            // Only checks that fail bring the file before back.
            m_seenBeforeChecking = m_checking ? std::move(before) : SeenVersions();
        }
        // Kept for Checked, which puts it back if the checks fail.
        m_openPathBeforeChecking = m_openPath;
        m_openPath = path;
        m_mimeType = mimeType;
        // On a reconnection m_openFile already follows the right file, so it is kept and nothing
        // is set aside.
        if (!sameFile) {
            m_openFileBeforeChecking = std::move(m_openFile);
            m_openFile = std::move(opened);
        }
    }
    return status;
}

void podInterface::ServerEnded(team_id team) {
    const std::lock_guard lock(m_serverLock);
    // Compared by team, since the news may come after a new server has taken its place, whose
    // messenger must stay.
    if (m_server.Team() == team)
        m_server = BMessenger();
}

status_t podInterface::Reconnect() {
    LibString mimeType;
    LibString lastPath;
    {
        const std::lock_guard lock(m_serverLock);
        // Close empties the path, so a closed file is not opened again by a revival.
        if (m_openPath.IsEmpty())
            return DB_NO_FILE;
        mimeType = m_mimeType;
        lastPath = m_openPath;
    }
    // The registration of a server that is ending may outlast its answers for a moment.
    status_t status = B_BAD_PORT_ID;
    std::string path;
    // Only B_BAD_PORT_ID is worth another try; any other result, good or bad, ends the loop. With
    // three attempts and a pause before the second and third, the pauses add up to 0.4 s at most.
    for (int attempt = 0; attempt < kReconnectAttempts && status == B_BAD_PORT_ID; ++attempt) {
        if (attempt > 0)
            snooze(kReconnectPause);
        // Found by what it is: its old name may lead to another file by now, or to none, where the
        // server would make a new one.
        {
            // Asked anew at each attempt, because the file may be moved during a pause. The lock
            // ends here, as OpenFile takes it too.
            const std::lock_guard lock(m_serverLock);
            path = m_openFile.Path();
        }
        if (path.empty())
            return DB_FILE_GONE;
        status = OpenFile(path.c_str(), mimeType, false, false, true);
    }
    if (status != B_OK)
        return status;
    ++m_reconnections;
    // The application hears of a new path only after the open succeeded, when the server really
    // holds the file there.
    if (path != lastPath.String())
        ReportMove(path);
    return B_OK;
}

void podInterface::ReportMove(const std::string& path) {
    if (!be_app)
        return;
    BMessage moved(MSG_DB_NOTIFICATION);
    moved.AddInt32("action", DB_MOVED);
    moved.AddString("path", path.c_str());
    be_app->PostMessage(&moved);
}

void podInterface::Close() {
    {
        const std::lock_guard lock(m_serverLock);
        // Cleared before the request goes out, so a Reconnect from now on gives DB_NO_FILE.
        m_openPath = "";
        m_openFile = FollowedFile();
    }
    // What was lost went with the file, which no longer has changes to save.
    m_lostChanges = B_OK;
    Post(DB_CLOSE);
}

void podInterface::Store(uint32 kind, uint32 uid, const BMessage& record) {
    BMessage request = RecordRequest(DB_STORE, kind, uid);
    request.AddMessage("d", &record);
    // Hashed as it lies in the request, and noted before posting: a reader that is quick to get it
    // back must find it known.
    if (SeenVersions::Tracks(kind))
        m_seen.Sent(kind, uid, HashOfRecord(request, 0));
    Post(request);
}

void podInterface::Delete(uint32 kind, uint32 uid) {
    Post(RecordRequest(DB_REMOVE, kind, uid));
}

void podInterface::Commit() {
    Post(DB_COMMIT);
}

void podInterface::SuspendNotification(uint32 kind) {
    Post(KindRequest(DB_SUSPEND_NOTIFY, kind));
}

void podInterface::ResumeNotification(uint32 kind) {
    Post(KindRequest(DB_RESUME_NOTIFY, kind));
}

status_t podInterface::Obtain(uint32 kind, uint32 uid, BMessage& record) {
    BMessage reply;
    const status_t status = Ask(RecordRequest(DB_OBTAIN, kind, uid), reply, kTimeout);
    // Noted as read before it is unpacked, from the bytes of the reply, since flattening the
    // unpacked record again might not give the same ones.
    if (status == B_OK && SeenVersions::Tracks(kind))
        m_seen.Read(kind, uid, HashOfRecord(reply, 0));
    return status == B_OK ? reply.FindMessage("d", &record) : status;
}

// Finds a record by its position among those of the kind, not by uid; the uid comes back in the
// reply. The record is filled in first, so only B_OK says that both are valid.
status_t podInterface::ObtainNext(uint32 kind, int32 position, uint32& uid, BMessage& record) {
    BMessage request = KindRequest(DB_OBTAIN, kind);
    request.AddInt32("occ", position);
    BMessage reply;
    status_t status = Ask(request, reply, kTimeout);
    if (status == B_OK && SeenVersions::Tracks(kind))
        NoteRead(m_seen, kind, reply);
    if (status == B_OK)
        status = reply.FindMessage("d", &record);
    return status == B_OK ? reply.FindInt32("u", &uid) : status;
}

// Both functions given to the stream hold this object, so the stream must not outlive it. For a
// kind that is not tracked the note stays empty.
RecordStream podInterface::Walk(uint32 kind, RecordStream::Reading reading) {
    const auto ask = [this, kind](int32 position, int32 count, BMessage& reply) {
        BMessage request = KindRequest(DB_OBTAIN, kind);
        request.AddInt32("occ", position);
        request.AddInt32("count", count);
        return Ask(request, reply, kTimeout);
    };
    RecordStream::Note note;
    if (SeenVersions::Tracks(kind))
        note = [this, kind](const BMessage& reply) { NoteRead(m_seen, kind, reply); };
    return {ask, kRecordsPerRequest, reading, std::move(note)};
}

status_t podInterface::ObtainAll(uint32 kind,
                                 const std::function<void(uint32 uid, const BMessage&)>& take) {
    RecordStream stream = Walk(kind, RecordStream::Reading::Beforehand);
    return stream.HandOver(take);
}

status_t podInterface::ObtainAllInRuns(uint32 kind, const RecordStream::TakeFlat& take) {
    RecordStream stream = Walk(kind, RecordStream::Reading::ByTaker);
    return stream.HandOverFlat(take);
}

status_t podInterface::FindForeign(uint32 kind, std::vector<ForeignRecord>& found) {
    std::mutex hashesLock;
    std::unordered_map<uint32, uint64> hashes;
    // Not made by Walk, whose note would mark each version as read on arrival; OriginOf would then
    // take all of them for known. Here the hashes are kept aside by uid until the walk is over.
    const auto ask = [&](int32 position, int32 count, BMessage& reply) {
        BMessage request = KindRequest(DB_OBTAIN, kind);
        request.AddInt32("occ", position);
        request.AddInt32("count", count);
        const status_t status = Ask(request, reply, kTimeout);
        // Taken only after the reply has come, so the taker below, which needs the same map, is
        // not held up while the server works.
        const std::lock_guard lock(hashesLock);
        for (int32 index = 0; status == B_OK && reply.HasInt32("u", index); ++index)
            hashes[static_cast<uint32>(reply.FindInt32("u", index))] = HashOfRecord(reply, index);
        return status;
    };
    RecordStream stream(ask, kRecordsPerRequest);
    const status_t status =
        stream.HandOverRuns([&](const uint32* uids, const BMessage* records, int32 count) {
            const std::lock_guard lock(hashesLock);
            for (int32 index = 0; index < count; ++index) {
                const uint64 hash = hashes[uids[index]];
                // Looked up by uid, since the taker gets unpacked records without the bytes that
                // were hashed.
                const SeenVersions::Origin origin = m_seen.OriginOf(kind, uids[index], hash);
                if (origin != SeenVersions::Origin::Here)
                    found.push_back({uids[index], records[index],
                                     origin == SeenVersions::Origin::ElsewhereOverOurs});
            }
        });
    // Only once all are told apart, since the walk may ask for some twice.
    for (const auto& [uid, hash] : hashes)
        m_seen.Read(kind, uid, hash);
    return status;
}

status_t podInterface::GetStats(int64& fileSize, int64& dataSize, LibDateTime& created,
                                LibDateTime& modified, LibString& version, bigtime_t patience) {
    BMessage reply;
    const status_t status = Ask(DB_STATS, reply, patience);
    // The results are written even if the request failed, so the caller must go by the status and
    // not by the values.
    fileSize = reply.FindInt64("fsize");
    dataSize = reply.FindInt64("dsize");
    created.SetIso8601(LibString(reply.FindString("created")));
    modified.SetIso8601(LibString(reply.FindString("lmodified")));
    version = reply.FindString("app_vers");
    return status;
}

void podInterface::GetPath(LibString& path) {
    BMessage reply;
    Ask(DB_GET_PATH, reply, kTimeout);
    path = reply.FindString("path");
}

void podInterface::Defragment() {
    Post(DB_DEFRAGMENT);
}

status_t podInterface::CopyTo(const LibString& path, bool storedEverything) {
    BMessage request(DB_COPY_TO);
    request.AddString("path", path.String());
    request.AddBool("whole", storedEverything);
    BMessage reply;
    return Ask(request, reply, kWholeFileTimeout);
}

status_t podInterface::PostToServer(const BMessage& request, BMessage* reply) {
    // A full socket makes even a one-way request wait.
    const StallWatch::Waiting waiting(m_stallWatch.get());
    // With a reply wanted, the time limit holds for the sending and for the answer separately, so
    // the call may take up to twice as long.
    const status_t status = reply ? Server().SendMessage(&request, reply, kTimeout, kTimeout)
                                  : Server().SendMessage(&request, be_app, kTimeout);
    NoteTimeOut(status);
    return status;
}

void podInterface::NoteTimeOut(status_t status) {
    if (status == B_TIMED_OUT && m_stallWatch)
        m_stallWatch->TimedOut();
}

// Sends a change and deals with its failure. A change that meets an ended server runs the
// catch-up, at most once until the next commit or successful open. With no server to be had, two
// stores and a commit go like this: the first store tries a revival, the second fails silently,
// and the commit reports the loss and allows the next change to try again.
void podInterface::Post(const BMessage& request) {
    const bool saving = IsSaving(request.what);
    // False during a revival, so the requests that the catch-up itself posts cannot start another
    // one inside it.
    const auto serverEnded = [this] { return !m_reviving && !Server().IsValid(); };
    if (saving && m_reviveDue && serverEnded())
        Revive();
    status_t status = PostToServer(request);
    // The server may have ended just now.
    if (status != B_OK && saving && m_reviveDue && serverEnded() && Revive())
        status = PostToServer(request);
    // A catch-up that fails is reported by the change that asked for it.
    if (status == B_OK || m_reviving)
        return;

    if (!serverEnded()) {
        // The server is there but refused or did not take the request. This is told once, until a
        // file is opened again, or each record of a long import could bring its own message.
        if (!m_failureReported.exchange(true))
            ReportFailure(request.what, status);
    } else if (request.what == DB_COMMIT) {
        // Each change ends with a commit, and each says that it was lost. The next tries again.
        m_lostChanges = m_reviveStatus != B_OK ? m_reviveStatus.load() : status;
        ReportFailure(request.what, m_lostChanges);
        // Revive cleared this, which kept the other requests of the same change from each trying
        // to start the server.
        m_reviveDue = true;
    } else if (request.what == DB_DEFRAGMENT) {
        // No commit follows this request to speak for it, so it reports its own failure.
        ReportFailure(request.what, status);
    }
}

bool podInterface::Revive() {
    // Cleared before the catch-up runs: a successful OpenFile within it sets the flag again, and
    // clearing it afterwards would undo that.
    m_reviveDue = false;
    m_reviving = true;
    // Without a catch-up there is nobody to restore the file, so the revival fails, and the commit
    // reports that the server is not running.
    m_reviveStatus = m_catchUp ? m_catchUp() : B_BAD_PORT_ID;
    m_reviving = false;
    return m_reviveStatus == B_OK;
}

void podInterface::ReportFailure(uint32 request, status_t status) {
    if (!be_app)
        return;
    BMessage failure(MSG_DB_NOTIFICATION);
    failure.AddInt32("action", DB_FAILED);
    failure.AddInt32("request", static_cast<int32>(request));
    failure.AddInt32("status", status);
    be_app->PostMessage(&failure);
}

status_t podInterface::Ask(const BMessage& request, BMessage& reply, bigtime_t patience) {
    const StallWatch::Waiting waiting(m_stallWatch.get());
    // Delivery gets kTimeout at most, even where the answer may take 120 s as for a copy: a long
    // patience is for the work, not for a server that does not take the request.
    status_t status =
        Server().SendMessage(&request, &reply, std::min(kTimeout, patience), patience);
    // A short patience is the caller's own, and says nothing of the server.
    if (patience >= kTimeout)
        NoteTimeOut(status);
    // A delivered reply is not yet a success: its own status replaces that of the sending, and a
    // reply without one counts as bad data.
    if (status == B_OK && reply.FindInt32("status", &status) != B_OK)
        status = B_BAD_DATA;
    return status;
}

LibString DatabaseStatusText(status_t status) {
    switch (status) {
    case DB_NOT_HELD:
        return "The record is not in the file.";
    case DB_NO_FILE:
        return "No file is open.";
    case DB_NOT_A_DATA_FILE:
        return "It is not a Tidewater Planner file.";
    case DB_DAMAGED:
        return "The file is damaged.";
    case DB_TOO_NEW:
        return "The file was written by a newer version of Tidewater Planner.";
    case DB_FILE_GONE:
        return "The file was deleted or replaced by another program.";
    case DB_IN_USE:
        return "Another Tidewater Planner, perhaps of another user, has this file open, or works "
               "with another file through the same database server. Only one planner at a time "
               "can have a file open: quit the other one first.";
    case DB_STRAY_JOURNAL:
        // Without its own journal a file may be damaged, so nothing here may advise moving one.
        return "Beside it lies a journal, under its name with \"-journal\" or \"-wal\" added, "
               "that cannot be told to be its own. The file and the journal were left as they "
               "are. If another program left the journal, open the file in that program first; "
               "keep both together until then.";
    case DB_NAME_TAKEN:
        return "The name is that of another file's journal, or a journal under that name with "
               "\"-journal\" or \"-wal\" added lies beside it. Choose another name.";
    case B_BAD_PORT_ID:
        return "The database server is not running.";
    case B_LAUNCH_FAILED:
        return "The database server could not be started.";
    case DB_RUNTIME_FULL: {
        LibString text;
        return text.Formatted("The database server could not be started, because the folder '%s' "
                              "is full. Make room there, or on the disk that holds it.",
                              be_roster->RuntimeFolderPath().c_str());
    }
    case DB_RUNTIME_BLOCKED: {
        // The status does not carry the path, so it is asked for here, and what lies there is
        // looked up when the sentence is made. If it has been removed by then, the sentence says
        // "something".
        const std::string path = be_roster->RegistrationPath(kQuarrySignature);
        LibString text;
        return text.Formatted("The database server could not be started: %s lies where it "
                              "registers, '%s', in place of a file. Move it elsewhere.",
                              WhatLiesAt(path), path.c_str());
    }
    case B_TIMED_OUT:
        return "The database server does not answer.";
    default:
        // Codes that have no sentence of their own here get the general text, with a full stop
        // added to match the others.
        LibString text = StatusText(status);
        text += ".";
        return text;
    }
}
