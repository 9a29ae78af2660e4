#include "servers/quarry/DataFileFormat.h"

#include "servers/quarry/FileLock.h"
#include "servers/quarry/Journals.h"

#include "codes/Codes.h"
#include "platform/app/FlatFormat.h"
#include "platform/storage/FileTypes.h"
#include "platform/support/StatusText.h"

#include <array>
#include <bit>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <endian.h>
#include <fcntl.h>
#include <filesystem>
#include <limits>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr int64 kSchemaVersion = 1;
/// Added to the name of a copy while it is made. Visible, so that the user sees what a copy that
/// was cut short left, should it outlive the next copy or open in its folder.
constexpr std::string_view kUnfinishedSuffix = ".copying";

/// Whether a name is that of a copy being made, now or by earlier versions, which hid them.
bool IsUnfinishedCopy(const std::string& name) {
    return name.ends_with(kUnfinishedSuffix) || (name.starts_with('.') && name.ends_with(".part"));
}

/// Whether a file under such a name is one that a server made for a copy: a file of this user that
/// nobody else may read, as `CreatePrivateFile` makes it. What it holds says nothing, since a copy
/// cut short may not have come to write its first page.
bool IsMadeLikeACopy(const std::string& path) {
    struct stat info {};
    return lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == geteuid() &&
           (info.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

/// Any change to one eight-byte word changes the sum. Stored in files: do not alter. A last word
/// cut short is taken with zeros after it.
int64 Checksum(RecordKey key, std::string_view bytes) {
    constexpr uint64 kMultiplier = 0x9e3779b97f4a7c15;
    uint64 sum = (uint64{key.kind} << 32 | key.uid) + bytes.size();
    const auto add = [&sum](uint64 word) {
        sum = std::rotl(sum * kMultiplier, 29) ^ le64toh(word);
    };
    // Every record is summed as a file opens: the whole words take no test of what is left.
    const char* at = bytes.data();
    for (const char* const whole = at + bytes.size() / sizeof(uint64) * sizeof(uint64); at != whole;
         at += sizeof(uint64)) {
        uint64 word = 0;
        std::memcpy(&word, at, sizeof word);
        add(word);
    }
    if (const size_t left = bytes.size() % sizeof(uint64); left != 0) {
        uint64 word = 0;
        std::memcpy(&word, at, left);
        add(word);
    }
    return static_cast<int64>(sum);
}

status_t CheckStructure(Database& database, int descriptor) {
    bool sound = false;
    int64 pageSize = 0;
    status_t status = database.Run("PRAGMA integrity_check(1)", {},
                                   [&](const Database::Row& row) { sound = row.Bytes(0) == "ok"; });
    if (status == B_OK)
        status = database.Ask("PRAGMA page_size", pageSize);
    if (status != B_OK)
        return status;

    // SQLite pads a last page that was cut short with zeros and says nothing.
    struct stat file {};
    return sound && fstat(descriptor, &file) == 0 && file.st_size % pageSize == 0 ? B_OK
                                                                                  : DB_DAMAGED;
}

/// Of the records table, both ends included.
struct RowIds {
    int64 first;
    int64 last;
};
constexpr RowIds kAllRows{std::numeric_limits<int64>::min(), std::numeric_limits<int64>::max()};
constexpr RowIds kNoRows{1, 0};

/// About half of the records lie in each, and every record in one of them.
std::array<RowIds, 2> Halves(Database& database) {
    int64 first = 0;
    int64 last = 0;
    // Each on its own, since SQLite finds either end of the table at once only when it is asked
    // for one alone: both in one query read every row, and keep the other checks from starting.
    if (database.Ask("SELECT min(rowid) FROM records", first) != B_OK ||
        database.Ask("SELECT max(rowid) FROM records", last) != B_OK)
        return {kAllRows, kNoRows};
    const int64 middle = first + (last - first) / 2;
    return {RowIds{kAllRows.first, middle}, RowIds{middle + 1, kAllRows.last}};
}

status_t CheckRecords(Database& database, RowIds rows, std::set<RecordKey>* unreadable) {
    bool sound = true;
    const status_t status = database.RunWhile(
        "SELECT kind, uid, checksum, message FROM records WHERE rowid BETWEEN ? AND ?",
        {rows.first, rows.last}, [&](const Database::Row& row) {
            const RecordKey key{static_cast<uint32>(row.Number(0)),
                                static_cast<uint32>(row.Number(1))};
            const std::string_view bytes = row.Bytes(3);
            sound = Checksum(key, bytes) == row.Number(2);
            if (unreadable && sound && !FlatFormat::IsWellFormedItem(B_MESSAGE_TYPE, bytes))
                unreadable->insert(key);
            return sound;
        });
    return status == B_OK && !sound ? DB_DAMAGED : status;
}

status_t Synchronise(const std::string& path) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return StatusFromErrno(errno);
    const status_t status = fsync(descriptor) == 0 ? B_OK : StatusFromErrno(errno);
    close(descriptor);
    return status;
}

status_t FillCopy(Database* source, const std::string& path, int descriptor,
                  const Changes& changes) {
    Database copy;
    status_t status = OpenHeldFile(copy, path, descriptor);
    if (status == B_OK)
        status = copy.Run("PRAGMA journal_mode = OFF"); // A failed copy is thrown away whole.
    if (status == B_OK)
        status = source ? source->CopyInto(copy) : CreateTables(copy);
    if (status == B_OK && !changes.IsEmpty())
        status = WriteChanges(copy, changes);
    // Pages are copied blindly, and the source may have been damaged since it was opened.
    return status == B_OK ? CheckContent(copy, path, descriptor) : status;
}

} // namespace

status_t CreatePrivateFile(const std::string& path) {
    const int descriptor =
        open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0)
        return StatusFromErrno(errno);
    close(descriptor);
    return B_OK;
}

status_t CheckFileHeader(const std::string& path) {
    constexpr char kMagic[] = "SQLite format 3";
    constexpr size_t kApplicationIdOffset = 68;

    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0)
        return StatusFromErrno(errno);
    char header[kApplicationIdOffset + sizeof(uint32)] = {};
    struct stat info {};
    const bool regular = fstat(descriptor, &info) == 0 && S_ISREG(info.st_mode);
    const ssize_t length = regular ? read(descriptor, header, sizeof header) : -1;
    close(descriptor);

    uint32 id = 0;
    std::memcpy(&id, header + kApplicationIdOffset, sizeof id);
    const bool ours =
        std::memcmp(header, kMagic, sizeof kMagic) == 0 && be32toh(id) == kDataFileApplicationId;
    return length == 0 || ours ? B_OK : DB_NOT_A_DATA_FILE;
}

status_t CreateTables(Database& database) {
    const std::string statements[] = {
        "PRAGMA application_id = " + std::to_string(kDataFileApplicationId),
        "PRAGMA user_version = " + std::to_string(kSchemaVersion),
        "CREATE TABLE records (kind INTEGER NOT NULL, uid INTEGER NOT NULL, "
        "checksum INTEGER NOT NULL, message BLOB NOT NULL, UNIQUE (kind, uid))",
        "CREATE TABLE stamps (created INTEGER NOT NULL, modified INTEGER NOT NULL)",
    };
    // Records are a kilobyte or two, which would leave much of a small page unused.
    if (const status_t status = database.Run("PRAGMA page_size = 16384"); status != B_OK)
        return status;
    return database.Transact([&] {
        for (const std::string& statement : statements) {
            if (const status_t status = database.Run(statement); status != B_OK)
                return status;
        }
        return database.Run("INSERT INTO stamps VALUES (?1, ?1)", {std::time(nullptr)});
    });
}

// The two checks read the whole file each, and take half the time side by side. Should the
// structure be unsound, what the records say no longer matters.
status_t OpenHeldFile(Database& database, const std::string& path, int descriptor) {
    const std::optional<FileIdentity> held = FileIdentity::Of(descriptor);
    if (!held)
        return StatusFromErrno(errno);
    const status_t status = database.Open(path, *held);
    if (status != DB_FILE_GONE)
        return status;
    std::error_code error;
    const std::string moved =
        std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(descriptor), error);
    return error || moved == path ? status : database.Open(moved, *held);
}

status_t CheckContent(Database& database, const std::string& path, int descriptor,
                      std::set<RecordKey>* unreadable) {
    int64 version = 0;
    status_t status = database.Ask("PRAGMA user_version", version);
    if (status == B_OK && version != kSchemaVersion)
        status = version > kSchemaVersion ? DB_TOO_NEW : DB_DAMAGED;
    if (status != B_OK)
        return status;

    // Reading the records back takes longest, so each half is read beside the other, through a
    // connection of its own, while the structure is checked. Without a second connection, one reads
    // them all.
    Database upperReader;
    const bool split = OpenHeldFile(upperReader, path, descriptor) == B_OK;
    const auto [lower, upper] = split ? Halves(database) : std::array{kAllRows, kNoRows};
    status_t structure = B_OK;
    std::thread checker([&] {
        Database reader;
        structure = OpenHeldFile(reader, path, descriptor);
        if (structure == B_OK)
            structure = CheckStructure(reader, descriptor);
        if (structure == B_OK)
            return;
        database.Interrupt();
        if (split)
            upperReader.Interrupt();
    });
    std::set<RecordKey> upperUnreadable;
    status_t upperRecords = B_OK;
    std::thread upperChecker;
    if (split) {
        upperChecker = std::thread([&] {
            upperRecords =
                CheckRecords(upperReader, upper, unreadable ? &upperUnreadable : nullptr);
        });
    }
    const status_t lowerRecords = CheckRecords(database, lower, unreadable);
    if (upperChecker.joinable())
        upperChecker.join();
    checker.join();
    if (unreadable)
        unreadable->merge(upperUnreadable);
    if (structure != B_OK)
        return structure;
    return lowerRecords != B_OK ? lowerRecords : upperRecords;
}

status_t WriteChanges(Database& database, const Changes& changes) {
    return database.Transact([&] {
        const status_t status =
            changes.ForEach([&](RecordKey key, std::optional<std::string_view> record) {
                return WriteChange(database, key, record);
            });
        return status == B_OK ? WriteModified(database) : status;
    });
}

status_t WriteChange(Database& database, RecordKey key, std::optional<std::string_view> record) {
    const int64 kind = key.kind;
    const int64 uid = key.uid;
    if (!record)
        return database.Run("DELETE FROM records WHERE kind = ? AND uid = ?", {kind, uid});
    return WriteRecord(database, key, *record, Checksum(key, *record));
}

status_t WriteRecord(Database& database, RecordKey key, std::string_view record, int64 checksum) {
    return database.Run("INSERT INTO records VALUES (?1, ?2, ?3, ?4) "
                        "ON CONFLICT DO UPDATE SET checksum = ?3, message = ?4",
                        {int64{key.kind}, int64{key.uid}, checksum, record});
}

int64 RecordChecksum(RecordKey key, std::string_view record) {
    return Checksum(key, record);
}

status_t WriteModified(Database& database) {
    return database.Run("UPDATE stamps SET modified = ?", {std::time(nullptr)});
}

status_t KeepRollbackJournal(Database& database) {
    std::string mode;
    const status_t status = database.Run("PRAGMA journal_mode = DELETE", {},
                                         [&](const Database::Row& row) { mode = row.Bytes(0); });
    return status == B_OK && mode != "delete" ? B_BUSY : status;
}

status_t WriteCopy(Database* source, const std::string& path, const Changes& changes) {
    const std::filesystem::path target(path);
    // A journal beside the file being replaced would be rolled back into the copy.
    status_t status = CheckNewName(path);
    // A file that another server has open is its planner's, with records that this copy lacks.
    std::shared_ptr<FileLock> replaced;
    if (status == B_OK && FileLock::TakeAlone(path, replaced) == DB_IN_USE)
        status = DB_IN_USE;
    if (status == B_OK)
        RemoveUnfinishedCopies(target.parent_path());
    const std::string partial = path + std::string(kUnfinishedSuffix);
    if (status == B_OK)
        status = CreatePrivateFile(partial);
    if (status != B_OK)
        return status;

    // Held until the copy has its name, so that no other server takes it for a leftover.
    std::shared_ptr<FileLock> lock;
    status = FileLock::Take(partial, lock);
    if (status == B_OK)
        status = FillCopy(source, partial, lock->Descriptor(), changes);
    if (status == B_OK)
        status = Synchronise(partial);
    if (status == B_OK && rename(partial.c_str(), path.c_str()) != 0)
        status = StatusFromErrno(errno);
    if (status != B_OK) {
        unlink(partial.c_str());
        return status;
    }
    // Some file systems cannot synchronise a folder, and the copy is in place either way.
    Synchronise(target.parent_path());
    return B_OK;
}

void RemoveUnfinishedCopies(const std::string& folder) {
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string path = entry->path();
        std::shared_ptr<FileLock> lock;
        if (!IsUnfinishedCopy(entry->path().filename()) || !IsMadeLikeACopy(path) ||
            FileLock::TakeAlone(path, lock) != B_OK)
            continue;
        // Another server may have given the copy its name meanwhile.
        struct stat held {};
        struct stat named {};
        if (fstat(lock->Descriptor(), &held) == 0 && stat(path.c_str(), &named) == 0 &&
            held.st_ino == named.st_ino && held.st_dev == named.st_dev)
            unlink(path.c_str());
    }
}
