#include "servers/quarry/QuarryApp.h"

#include "codes/Codes.h"
#include "platform/app/BMessage.h"
#include "platform/storage/InstalledPrograms.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <utility>

namespace {

constexpr bigtime_t kSilenceBeforeCommit = 1'000'000;
constexpr bigtime_t kSilenceCheckInterval = 100'000;
constexpr bigtime_t kRetryInterval = 3'000'000;
/// How often the server looks whether the program that opened the file still runs.
constexpr bigtime_t kWriterCheckInterval = 5'000'000;
constexpr bigtime_t kRefusalTimeout = 1'000'000;
/// No further record joins a reply of this many bytes.
constexpr size_t kFullReply = 512 * 1024;
/// What a record's uid and the names of the fields add to a reply, generously.
constexpr size_t kBytesOfAnAnswer = 8;

uint32 KindOf(const BMessage& request) {
    return static_cast<uint32>(request.FindInt64("k"));
}

team_id SenderOf(const BMessage& request) {
    return request.ReturnAddress().Team();
}

bool Runs(team_id team) {
    return team > 0 && (kill(team, 0) == 0 || errno != ESRCH);
}

/// The requests that are refused to all but the file's writer.
bool ConcernsTheFile(uint32 request) {
    switch (request) {
    case DB_SUBSCRIBE:
    case DB_UNSUBSCRIBE:
    case DB_SUSPEND_NOTIFY:
    case DB_RESUME_NOTIFY:
        return false;
    default:
        return true;
    }
}

BMessage Notification(uint32 action) {
    BMessage notification(MSG_DB_NOTIFICATION);
    notification.AddInt32("action", static_cast<int32>(action));
    return notification;
}

status_t AddRecord(BMessage& message, std::string_view record) {
    return message.AddData("d", B_MESSAGE_TYPE, record.data(), std::ssize(record));
}

std::string LocalIso8601(std::time_t moment) {
    std::tm local{};
    char text[32] = {};
    if (localtime_r(&moment, &local))
        std::strftime(text, sizeof text, "%Y%m%dT%H%M%S", &local);
    return text;
}

/// Null unless the request names a full path; this program's working folder is not the sender's.
const char* PathOf(const BMessage& request) {
    const char* path = request.FindString("path");
    return path && path[0] == '/' ? path : nullptr;
}

/// The file that a planner which had it open before asks for again, wherever it now lies.
std::optional<DataFile::Identity> ExpectedFile(const BMessage& request) {
    if (!request.HasInt64("device") || !request.HasInt64("inode"))
        return std::nullopt;
    return DataFile::Identity{static_cast<dev_t>(request.FindInt64("device")),
                              static_cast<ino_t>(request.FindInt64("inode"))};
}

} // namespace

QuarryApp::QuarryApp() : BApplication(kQuarrySignature) {}

void QuarryApp::MessageReceived(BMessage* message) {
    // Nothing may change, copy or back up a file, nor follow it, before it is found sound. A fetch
    // need not wait for the checks, but takes their outcome once there is one. The backup waits
    // for the end of the fetch, whose replies the planner waits for while it starts: any other
    // request ends it, and a change or another open comes only after the backup has begun.
    const bool fetch = message->what == DB_OBTAIN;
    if (!fetch || (m_file && m_file->HasCheckEnded()))
        FinishCheck();
    if (message->what == SystemWatcher::kFileMoved) {
        FollowMove();
        return;
    }
    if (!fetch)
        StartBackupAfterCheck();

    BMessage reply(message->what);
    const BMessage* ready = nullptr;
    const std::optional<status_t> status = Serve(*message, reply, ready);
    if (!status) {
        BApplication::MessageReceived(message);
    } else if (ready && message->IsSourceWaiting()) {
        message->SendReply(ready);
    } else if (message->IsSourceWaiting()) {
        reply.AddInt32("status", *status);
        message->SendReply(&reply);
        if (message->what == DB_OPEN && *status == B_OK)
            GetReadyForRequests();
    }
}

// The opener's next request is for records, as a rule, and it is on its way meanwhile.
void QuarryApp::GetReadyForRequests() {
    if (m_file)
        m_file->GetReadyToWalk();
}

std::optional<status_t> QuarryApp::Serve(const BMessage& request, BMessage& reply,
                                         const BMessage*& ready) {
    const auto reported = [&](status_t status) {
        if (status != B_OK && !request.IsSourceWaiting())
            ReportFailure(request.what, status);
        return status;
    };
    if (ConcernsTheFile(request.what) && HeldByAnother(request))
        return RefuseToAnother(request);

    switch (request.what) {
    case DB_SUBSCRIBE:
        m_subscribers.Add(request.ReturnAddress());
        return B_OK;
    case DB_UNSUBSCRIBE:
        m_subscribers.Remove(SenderOf(request));
        CloseAfterWriter(SenderOf(request));
        return B_OK;
    case DB_SUSPEND_NOTIFY:
    case DB_RESUME_NOTIFY:
        m_subscribers.SetSuspended(SenderOf(request), KindOf(request),
                                   request.what == DB_SUSPEND_NOTIFY);
        return B_OK;
    case DB_OPEN:
        return reported(Open(request, reply));
    case DB_OPENED:
        return FinishCheck();
    case DB_CLOSE:
        return Close();
    case DB_STORE:
    case DB_REMOVE:
        return reported(Change(request));
    case DB_COMMIT:
        m_batchOpen = false;
        return Commit();
    case DB_OBTAIN:
        return Obtain(request, reply, ready);
    case DB_STATS:
        return GetStatistics(reply);
    case DB_GET_PATH:
        return GetPath(reply);
    case DB_DEFRAGMENT:
        return reported(Defragment());
    case DB_COPY_TO:
        return reported(CopyTo(request));
    default:
        return std::nullopt;
    }
}

bool QuarryApp::QuitRequested() {
    FinishCheck();
    StartBackupAfterCheck();
    DropUnfinishedBatch();
    Close();
    return true;
}

// Also what starts the backup of a file that its opener does not fetch from.
void QuarryApp::Pulse() {
    FinishCheck();
    StartBackupAfterCheck();
    if (m_file && !Runs(m_writer))
        CloseAfterWriter(m_writer);
    else if (!m_batchOpen && system_time() - m_lastChange >= kSilenceBeforeCommit)
        Commit();
}

// A writer that stalls in the middle of a batch keeps it waiting; one that ends loses it. The
// changes that waited before it began are kept, and so is a batch that cannot be told from them.
void QuarryApp::DropUnfinishedBatch() {
    if (!m_batchOpen || !m_file)
        return;
    m_batchOpen = false;
    if (m_batchAlone)
        m_file->DropChanges();
}

// Only the sender hears of it: the writer's changes are saved as ever.
status_t QuarryApp::RefuseToAnother(const BMessage& request) {
    if (!request.IsSourceWaiting()) {
        BMessage notification = Notification(DB_FAILED);
        notification.AddInt32("request", static_cast<int32>(request.what));
        notification.AddInt32("status", DB_IN_USE);
        request.ReturnAddress().SendMessage(&notification, BMessenger(), kRefusalTimeout);
    }
    return DB_IN_USE;
}

bool QuarryApp::HeldByAnother(const BMessage& request) const {
    return m_file && SenderOf(request) != m_writer && Runs(m_writer);
}

// The file stays locked as long as it is open, and no other server could open it meanwhile. Changes
// that cannot be saved keep it open: they wait for the next commit, or for a copy.
void QuarryApp::CloseAfterWriter(team_id team) {
    if (!m_file || team != m_writer)
        return;
    m_writer = -1;
    DropUnfinishedBatch();
    if (Commit() == B_OK)
        Close();
}

void QuarryApp::ResetPulse() {
    SetPulseRate(m_file ? kWriterCheckInterval : 0);
}

status_t QuarryApp::Open(const BMessage& request, BMessage& reply) {
    const char* path = PathOf(request);
    if (!path)
        return B_BAD_VALUE;
    // The writer of that batch has ended: another could not open a file here.
    if (SenderOf(request) != m_writer)
        DropUnfinishedBatch();
    Commit();
    if (m_file)
        m_file->FinishBackup();

    // A file that fails its checks is let go of, and only a server that holds no other may answer
    // before them: it never gives up one that is sound, or the changes that it keeps, for it. The
    // very file that it holds may be checked again while it is read, since a failure gives back
    // all that the server held of it before.
    const bool checkLater = request.FindBool("later") && (!m_file || m_file->IsAt(path));
    auto file = std::make_unique<DataFile>();
    if (const status_t status = file->Open(path, checkLater, ExpectedFile(request)); status != B_OK)
        return status;
    // The name may lead to another file by now.
    const bool sameFile = m_file && file->SharesFileWith(*m_file);
    if (m_file && !sameFile && file->IsChecking()) {
        if (const status_t status = file->FinishCheck(); status != B_OK)
            return status;
    }
    if (m_file && m_file->IsAt(path))
        file->TakeChangesFrom(*m_file);
    if (sameFile && file->IsChecking())
        m_heldBeforeCheck = HeldBefore{std::move(m_file), m_writer, m_savingFailed, PulseRate()};
    m_file = std::move(file);
    m_writer = SenderOf(request);
    m_savingFailed = false;
    m_checkOutcome = B_OK;
    ResetPulse();
    // The file watched already is this one.
    if (!m_heldBeforeCheck)
        m_watcher.Watch(path);
    m_backupAfterCheck = request.FindBool("backup") && m_file->IsChecking();
    if (request.FindBool("backup") && !m_backupAfterCheck)
        m_file->StartBackup();
    if (m_file->IsChecking())
        reply.AddBool("checking", true);
    return B_OK;
}

status_t QuarryApp::FinishCheck() {
    if (!m_file || !m_file->IsChecking())
        return m_checkOutcome;
    m_checkOutcome = m_file->FinishCheck();
    std::optional<HeldBefore> before = std::exchange(m_heldBeforeCheck, std::nullopt);
    if (m_checkOutcome == B_OK)
        return m_checkOutcome;
    m_backupAfterCheck = false;
    if (before) {
        RestoreHeld(std::move(*before));
    } else {
        m_file.reset();
        m_writer = -1;
        ResetPulse();
    }
    return m_checkOutcome;
}

void QuarryApp::StartBackupAfterCheck() {
    if (m_file && !m_file->IsChecking() && std::exchange(m_backupAfterCheck, false))
        m_file->StartBackup();
}

// As an open that failed its checks before it answered would have left it.
void QuarryApp::RestoreHeld(HeldBefore before) {
    before.file->TakeChangesFrom(*m_file);
    m_file = std::move(before.file);
    m_writer = before.writer;
    m_savingFailed = before.savingFailed;
    SetPulseRate(before.pulseRate);
}

status_t QuarryApp::Close() {
    const status_t status = Commit();
    m_file.reset();
    ResetPulse();
    return status;
}

// A record that is refused does not keep the others of its request from being stored.
status_t QuarryApp::Change(const BMessage& request) {
    // Changes that waited before it share its transaction, as the catch-up's settings do, and
    // keep it from being dropped alone.
    if (request.FindBool("batch") && !m_batchOpen && m_file) {
        m_batchOpen = true;
        m_batchAlone = !m_file->HasChanges();
    }
    status_t status = ChangeRecord(request, 0);
    for (int32 index = 1; request.HasInt32("u", index); ++index) {
        if (const status_t outcome = ChangeRecord(request, index); status == B_OK)
            status = outcome;
    }
    return status;
}

status_t QuarryApp::ChangeRecord(const BMessage& request, int32 index) {
    if (!m_file)
        return DB_NO_FILE;
    RecordKey key{KindOf(request)};
    if (!request.HasInt64("k") || request.FindInt32("u", index, &key.uid) != B_OK)
        return B_BAD_VALUE;

    std::string_view record;
    if (request.what == DB_STORE) {
        const void* data = nullptr;
        ssize_t size = 0;
        // A record that cannot be read back would keep the whole file from loading. An item of
        // this type is one: a message is refused whole when any message within it is damaged.
        if (request.FindData("d", B_MESSAGE_TYPE, index, &data, &size) != B_OK)
            return B_BAD_VALUE;
        record = {static_cast<const char*>(data), static_cast<size_t>(size)};
        m_file->Store(key, record);
    } else {
        m_file->Remove(key);
    }
    m_lastChange = system_time();
    if (PulseRate() != kSilenceCheckInterval)
        SetPulseRate(kSilenceCheckInterval);

    if (m_subscribers.AnyoneHears(key.kind, SenderOf(request))) {
        BMessage notification = Notification(request.what);
        notification.AddInt32("u", static_cast<int32>(key.uid));
        if (request.what == DB_STORE) {
            notification.AddInt64("k", key.kind);
            AddRecord(notification, record);
        } else {
            notification.AddInt32("k", static_cast<int32>(key.kind)); // As subscribers read it.
        }
        m_subscribers.NotifyChange(std::move(notification), key.kind, SenderOf(request));
    }
    return B_OK;
}

status_t QuarryApp::Commit() {
    ResetPulse();
    if (!m_file)
        return DB_NO_FILE;
    FollowMove();
    const status_t status = m_file->Commit();
    if (status == B_OK) {
        m_batchOpen = false;
        // Until then the writer takes its changes for lost, and would ask the user to rescue them.
        if (std::exchange(m_savingFailed, false))
            m_subscribers.NotifyAll(Notification(DB_SAVED));
    } else {
        ReportFailure(DB_COMMIT, status);
        // The user may make room on the disk and never change another record.
        SetPulseRate(kRetryInterval);
    }
    return status;
}

status_t QuarryApp::Obtain(const BMessage& request, BMessage& reply, const BMessage*& ready) {
    if (!m_file)
        return DB_NO_FILE;
    RecordKey key{KindOf(request)};
    size_t bytes = 0;
    // A record that cannot be read back is left out, and the reply ends with its uid: the reader
    // takes the records before it and knows where the damage lies. Going on would pair the uids
    // after it with the records before them.
    bool unreadable = false;
    const auto add = [&](std::string_view record) {
        reply.AddInt32("u", static_cast<int32>(key.uid));
        if (m_file->IsKnownReadable(key))
            reply.AddCheckedMessage("d", record.data(), std::ssize(record));
        else
            unreadable = AddRecord(reply, record) != B_OK;
        bytes += record.size();
    };

    std::string_view record;
    int32 first = 0;
    if (request.FindInt32("occ", &first) != B_OK) {
        if (request.FindInt32("u", &key.uid) != B_OK)
            return B_BAD_VALUE;
        const status_t status = m_file->Fetch(key, record);
        if (status == B_OK)
            add(record);
        return status;
    }

    const int32 count = std::max(request.FindInt32("count"), 1);
    for (int32 index = 0; index < count && bytes < kFullReply && !unreadable; ++index) {
        status_t status = m_file->UidAt(key.kind, first + index, key.uid);
        if (status == B_OK)
            status = m_file->Fetch(key, record, true);
        if (status == B_OK && index == 0 && count > 1) {
            // The run that was read beside, as a rule, which its reader has made the reply already.
            ready = m_file->ReadyReply(key, first, count, kFullReply);
            if (ready)
                return B_OK;
            // Room for the whole reply at once, as far as its records were read with the first.
            const size_t records = m_file->BytesAhead(key, count);
            reply.Reserve(std::min(records + kBytesOfAnAnswer * static_cast<size_t>(count),
                                   kFullReply + kFullReply / 4));
        }
        if (status != B_OK)
            return status == DB_NOT_HELD && index > 0 ? B_OK : status;
        add(record);
    }
    return B_OK;
}

status_t QuarryApp::GetStatistics(BMessage& reply) {
    if (!m_file)
        return DB_NO_FILE;
    DataFile::Statistics statistics;
    if (const status_t status = m_file->GetStatistics(statistics); status != B_OK)
        return status;
    reply.AddInt64("fsize", statistics.fileSize);
    reply.AddInt64("dsize", statistics.dataSize);
    reply.AddString("created", LocalIso8601(statistics.created));
    reply.AddString("lmodified", LocalIso8601(statistics.modified));
    reply.AddString("app_vers", QUARRY_VERSION);
    return B_OK;
}

status_t QuarryApp::GetPath(BMessage& reply) {
    FollowMove();
    reply.AddString("path", m_file ? m_file->Path().c_str() : "");
    return m_file ? B_OK : DB_NO_FILE;
}

status_t QuarryApp::Defragment() {
    const status_t status = Commit();
    return status == B_OK ? m_file->Defragment() : status;
}

status_t QuarryApp::CopyTo(const BMessage& request) {
    const char* path = PathOf(request);
    if (!path)
        return B_BAD_VALUE;
    Commit(); // When this fails, a copy is the way to save the changes.
    return m_file ? m_file->CopyTo(path, request.FindBool("whole")) : DB_NO_FILE;
}

void QuarryApp::FollowMove() {
    if (!m_file || !m_file->FollowMove())
        return;
    BMessage notification = Notification(DB_MOVED);
    notification.AddString("path", m_file->Path());
    m_subscribers.NotifyAll(notification);
}

void QuarryApp::ReportFailure(uint32 request, status_t status) {
    const bool saving = request == DB_STORE || request == DB_REMOVE || request == DB_COMMIT;
    if (saving && std::exchange(m_savingFailed, true))
        return;
    BMessage notification = Notification(DB_FAILED);
    notification.AddInt32("request", static_cast<int32>(request));
    notification.AddInt32("status", status);
    notification.AddBool("waiting", request == DB_COMMIT && m_file && m_file->HasChanges());
    m_subscribers.NotifyAll(notification);
}
