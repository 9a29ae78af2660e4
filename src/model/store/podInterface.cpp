#include "model/store/podInterface.h"

#include "foundation/files/LibFile.h"
#include "foundation/time/LibDateTime.h"
#include "model/store/RecordStream.h"
#include "platform/app/BApplication.h"
#include "platform/app/BMessage.h"
#include "platform/app/BRoster.h"
#include "platform/storage/InstalledPrograms.h"
#include "platform/support/StatusText.h"

#include <sys/stat.h>

namespace {

constexpr bigtime_t kTimeout = 5'000'000;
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
    return what == DB_STORE || what == DB_REMOVE || what == DB_COMMIT;
}

BMessage RecordRequest(uint32 what, uint32 kind, uint32 uid) {
    BMessage request = KindRequest(what, kind);
    request.AddInt32("u", static_cast<int32>(uid));
    return request;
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
    if (m_request.FlattenedSize() >= kFullBatch)
        Flush();
}

void podInterface::Batch::Flush() {
    if (m_request.IsEmpty())
        return;
    m_request.AddInt64("k", m_kind);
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
    PostToServer(request);
    m_signature = be_app ? be_app->Signature() : "";
}

void podInterface::UnSubscribe() {
    BMessage request(DB_UNSUBSCRIBE);
    request.AddString("mime", m_signature.String());
    PostToServer(request);
}

void podInterface::SetCatchUp(CatchUp catchUp) {
    m_catchUp = std::move(catchUp);
}

status_t podInterface::Open(const char* path, const char* mimeType, bool backup) {
    return OpenFile(path, mimeType, backup, false);
}

status_t podInterface::OpenBeforeChecking(const char* path, const char* mimeType, bool backup) {
    return OpenFile(path, mimeType, backup, true);
}

status_t podInterface::Checked() {
    if (!m_checking.exchange(false))
        return B_OK;
    BMessage reply;
    const status_t status = Ask(DB_OPENED, reply, kWholeFileTimeout);
    if (status != B_OK) {
        const std::lock_guard lock(m_serverLock);
        m_openPath = m_openPathBeforeChecking;
    }
    return status;
}

status_t podInterface::OpenFile(const char* path, const char* mimeType, bool backup,
                                bool checkLater) {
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
    BMessage reply;
    const status_t status = Ask(request, reply, kWholeFileTimeout);
    m_checking = status == B_OK && reply.FindBool("checking");
    if (status == B_OK) {
        m_failureReported = false;
        m_reviveDue = true;
        m_lostChanges = B_OK;
        const std::lock_guard lock(m_serverLock);
        m_openPathBeforeChecking = m_openPath;
        m_openPath = path;
        m_mimeType = mimeType;
    }
    return status;
}

void podInterface::ServerEnded(team_id team) {
    const std::lock_guard lock(m_serverLock);
    if (m_server.Team() == team)
        m_server = BMessenger();
}

status_t podInterface::Reconnect() {
    LibString path;
    LibString mimeType;
    {
        const std::lock_guard lock(m_serverLock);
        path = m_openPath;
        mimeType = m_mimeType;
    }
    if (path.IsEmpty())
        return DB_NO_FILE;
    // The registration of a server that is ending may outlast its answers for a moment.
    status_t status = B_BAD_PORT_ID;
    for (int attempt = 0; attempt < kReconnectAttempts && status == B_BAD_PORT_ID; ++attempt) {
        if (attempt > 0)
            snooze(kReconnectPause);
        if (!LibExists(path))
            return DB_FILE_GONE;
        status = Open(path, mimeType, false);
    }
    if (status == B_OK)
        ++m_reconnections;
    return status;
}

void podInterface::Close() {
    {
        const std::lock_guard lock(m_serverLock);
        m_openPath = "";
    }
    Post(DB_CLOSE);
}

void podInterface::Store(uint32 kind, uint32 uid, const BMessage& record) {
    BMessage request = RecordRequest(DB_STORE, kind, uid);
    request.AddMessage("d", &record);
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
    return status == B_OK ? reply.FindMessage("d", &record) : status;
}

status_t podInterface::ObtainNext(uint32 kind, int32 position, uint32& uid, BMessage& record) {
    BMessage request = KindRequest(DB_OBTAIN, kind);
    request.AddInt32("occ", position);
    BMessage reply;
    status_t status = Ask(request, reply, kTimeout);
    if (status == B_OK)
        status = reply.FindMessage("d", &record);
    return status == B_OK ? reply.FindInt32("u", &uid) : status;
}

status_t podInterface::ObtainAll(uint32 kind,
                                 const std::function<void(uint32 uid, const BMessage&)>& take) {
    return ObtainAllInRuns(kind, [&take](const uint32* uids, const BMessage* records, int32 count) {
        for (int32 index = 0; index < count; ++index)
            take(uids[index], records[index]);
    });
}

status_t podInterface::ObtainAllInRuns(uint32 kind, const TakeRun& take) {
    const auto ask = [this, kind](int32 position, int32 count, BMessage& reply) {
        BMessage request = KindRequest(DB_OBTAIN, kind);
        request.AddInt32("occ", position);
        request.AddInt32("count", count);
        return Ask(request, reply, kTimeout);
    };
    RecordStream stream(ask, kRecordsPerRequest);
    return stream.HandOverRuns(take);
}

status_t podInterface::GetStats(int64& fileSize, int64& dataSize, LibDateTime& created,
                                LibDateTime& modified, LibString& version) {
    BMessage reply;
    const status_t status = Ask(DB_STATS, reply, kTimeout);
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
    if (reply)
        return Server().SendMessage(&request, reply, kTimeout, kTimeout);
    return Server().SendMessage(&request, be_app, kTimeout);
}

void podInterface::Post(const BMessage& request) {
    const bool saving = IsSaving(request.what);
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
        if (!m_failureReported.exchange(true))
            ReportFailure(request.what, status);
    } else if (request.what == DB_COMMIT) {
        // Each change ends with a commit, and each says that it was lost. The next tries again.
        m_lostChanges = m_reviveStatus != B_OK ? m_reviveStatus.load() : status;
        ReportFailure(request.what, m_lostChanges);
        m_reviveDue = true;
    } else if (request.what == DB_DEFRAGMENT) {
        ReportFailure(request.what, status);
    }
}

bool podInterface::Revive() {
    m_reviveDue = false;
    m_reviving = true;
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
    status_t status = Server().SendMessage(&request, &reply, kTimeout, patience);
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
        const std::string path = be_roster->RegistrationPath(kQuarrySignature);
        LibString text;
        return text.Formatted("The database server could not be started: %s lies where it "
                              "registers, '%s', in place of a file. Move it elsewhere.",
                              WhatLiesAt(path), path.c_str());
    }
    case B_TIMED_OUT:
        return "The database server does not answer.";
    default:
        LibString text = StatusText(status);
        text += ".";
        return text;
    }
}
