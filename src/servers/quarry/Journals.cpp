#include "servers/quarry/Journals.h"

#include "codes/Codes.h"
#include "platform/storage/FileTypes.h"
#include "platform/support/FileDescriptor.h"
#include "platform/support/StatusText.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr const char* kSuffixes[] = {"-journal", "-wal"};

// The places of what is read from a file's first page and from a journal's header.
constexpr size_t kPageSizeOffset = 16;
constexpr size_t kWriteVersionOffset = 18;
constexpr size_t kChangeCounterOffset = 24;
constexpr size_t kApplicationIdOffset = 68;
constexpr size_t kFileHeaderSize = 100;
constexpr uint8 kLoggedVersion = 2;

constexpr uint8 kJournalMagic[] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
constexpr size_t kRecordCountOffset = 8;
constexpr size_t kNonceOffset = 12;
constexpr size_t kOriginalPagesOffset = 16;
constexpr size_t kSectorSizeOffset = 20;
constexpr size_t kJournalPageSizeOffset = 24;
constexpr size_t kJournalHeaderSize = 28;
/// The record count of a journal whose records are counted by its size.
constexpr uint32 kCountedBySize = 0xffffffff;

uint32 BigEndian32(const uint8* bytes) {
    return uint32{bytes[0]} << 24 | uint32{bytes[1]} << 16 | uint32{bytes[2]} << 8 | bytes[3];
}

bool ReadAt(int descriptor, void* buffer, size_t size, off_t offset) {
    return pread(descriptor, buffer, size, offset) == static_cast<ssize_t>(size);
}

/// What of the file itself a journal must agree with.
struct FileState {
    off_t size = 0;
    uint32 pageSize = 0;
    uint32 changeCounter = 0;
    bool logged = false;
};

bool ReadFileState(int file, FileState& state) {
    struct stat info {};
    if (fstat(file, &info) != 0)
        return false;
    state.size = info.st_size;
    if (state.size == 0)
        return true;
    std::array<uint8, kFileHeaderSize> header{};
    if (!ReadAt(file, header.data(), header.size(), 0))
        return false;
    const uint32 pageSize = uint32{header[kPageSizeOffset]} << 8 | header[kPageSizeOffset + 1];
    state.pageSize = pageSize == 1 ? 65536 : pageSize;
    state.changeCounter = BigEndian32(&header[kChangeCounterOffset]);
    state.logged = header[kWriteVersionOffset] == kLoggedVersion;
    return true;
}

bool IsPowerOfTwoBetween(uint32 value, uint32 least, uint32 most) {
    return value >= least && value <= most && (value & (value - 1)) == 0;
}

bool IsMarked(const uint8* header) {
    return std::memcmp(header, kJournalMagic, sizeof kJournalMagic) == 0;
}

/// The sum that SQLite keeps beside each page of a journal.
uint32 PageChecksum(const std::vector<uint8>& page, uint32 nonce) {
    uint32 sum = nonce;
    for (auto at = static_cast<int64>(page.size()) - 200; at > 0; at -= 200)
        sum += page[at];
    return sum;
}

/// What a journal holds of the file as it was when its transaction began.
struct SavedFirstPage {
    bool found = false;
    bool sound = false; ///< The first page of a data file with this page size.
    uint32 changeCounter = 0;
};

/// Walks every part of the journal: SQLite begins another, with a header of its own, each time it
/// has to write pages into the file before the transaction ends, and marks the last one only once
/// it is written whole. That last one is read too, as it may hold the first page all the same.
SavedFirstPage FindFirstPage(int journal, off_t journalSize, uint32 pageSize, uint32 sectorSize,
                             uint32& markedRecords) {
    SavedFirstPage saved;
    const off_t recordSize = off_t{pageSize} + 8;
    std::vector<uint8> page(pageSize);
    for (off_t part = 0; part + off_t{kJournalHeaderSize} <= journalSize;) {
        std::array<uint8, kJournalHeaderSize> header{};
        if (!ReadAt(journal, header.data(), header.size(), part))
            break;
        const bool marked = IsMarked(header.data());
        uint32 records = BigEndian32(&header[kRecordCountOffset]);
        const uint32 nonce = BigEndian32(&header[kNonceOffset]);
        const bool countedBySize = !marked || records == kCountedBySize;
        if (countedBySize)
            records = static_cast<uint32>((journalSize - part - sectorSize) / recordSize);
        if (marked)
            markedRecords += records;
        off_t at = part + sectorSize;
        for (uint32 index = 0; index < records; ++index, at += recordSize) {
            uint8 number[4] = {};
            if (!ReadAt(journal, number, sizeof number, at))
                break;
            if (BigEndian32(number) != 1)
                continue;
            // SQLite takes a record whose sum is wrong for the end of the journal, as what
            // follows was never written whole, or is left from an earlier one.
            uint8 sum[4] = {};
            if (!ReadAt(journal, page.data(), pageSize, at + 4) ||
                !ReadAt(journal, sum, sizeof sum, at + 4 + pageSize) ||
                BigEndian32(sum) != PageChecksum(page, nonce))
                return saved;
            saved.found = true;
            const uint32 savedPageSize =
                uint32{page[kPageSizeOffset]} << 8 | page[kPageSizeOffset + 1];
            saved.sound = BigEndian32(&page[kApplicationIdOffset]) == kDataFileApplicationId &&
                          (savedPageSize == 1 ? 65536 : savedPageSize) == pageSize;
            saved.changeCounter = BigEndian32(&page[kChangeCounterOffset]);
            return saved;
        }
        if (countedBySize)
            break;
        // The next part begins at the first sector after the records of this one.
        part = (at + sectorSize - 1) / sectorSize * sectorSize;
    }
    return saved;
}

/// Whether rolling the journal back leaves the file as it was at its last commit. The journal
/// holds the pages as they were before the transaction, the first page among them, whose change
/// counter the transaction raised by one, if it came to write it at all.
bool JournalBelongs(int journal, off_t journalSize, const FileState& file) {
    std::array<uint8, kJournalHeaderSize> header{};
    if (!ReadAt(journal, header.data(), header.size(), 0))
        return false;
    // SQLite writes the mark only once the journal is whole, before the file itself is written,
    // and takes a journal without it for none.
    if (std::all_of(header.begin(), header.begin() + sizeof kJournalMagic,
                    [](uint8 byte) { return byte == 0; }))
        return true;
    if (!IsMarked(header.data()))
        return false;

    const uint32 originalPages = BigEndian32(&header[kOriginalPagesOffset]);
    const uint32 sectorSize = BigEndian32(&header[kSectorSizeOffset]);
    const uint32 pageSize = BigEndian32(&header[kJournalPageSizeOffset]);
    if (!IsPowerOfTwoBetween(sectorSize, 32, 65536) || !IsPowerOfTwoBetween(pageSize, 512, 65536))
        return false;
    // SQLite drops such a journal, and an empty file with it.
    if (file.size == 0)
        return originalPages == 0;
    if (pageSize != file.pageSize)
        return false;

    // The first page as it was tells whose journal it is: the file's own, when the file is that
    // page's, or one commit on.
    uint32 markedRecords = 0;
    const SavedFirstPage first =
        FindFirstPage(journal, journalSize, pageSize, sectorSize, markedRecords);
    if (first.found) {
        return first.sound && (first.changeCounter == file.changeCounter ||
                               first.changeCounter + 1 == file.changeCounter);
    }
    // Nothing to roll back; the file is only cut to its former size.
    if (markedRecords == 0)
        return off_t{originalPages} * pageSize >= file.size;
    // Only a transaction that began on an empty file leaves its first page out, and only the
    // file's first commit can have been that one.
    return originalPages == 0 && file.changeCounter <= 1;
}

/// B_OK when nothing lies at the path, or an empty file.
status_t CheckJournal(const std::string& path, const FileState& file, bool rollback) {
    const FileDescriptor journal(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (!journal.IsOpen())
        return errno == ENOENT ? B_OK : DB_STRAY_JOURNAL;
    struct stat info {};
    if (fstat(journal.Get(), &info) != 0 || !S_ISREG(info.st_mode))
        return DB_STRAY_JOURNAL;
    if (info.st_size == 0)
        return B_OK;
    const bool sound = rollback ? JournalBelongs(journal.Get(), info.st_size, file) : file.logged;
    return sound ? B_OK : DB_STRAY_JOURNAL;
}

} // namespace

status_t CheckJournals(const std::string& path, int descriptor) {
    FileState file;
    if (!ReadFileState(descriptor, file))
        return StatusFromErrno(errno);
    status_t status = CheckJournal(path + "-journal", file, true);
    // A log beside a file that is not kept in one is read as part of it all the same.
    if (status == B_OK)
        status = CheckJournal(path + "-wal", file, false);
    return status;
}

status_t CheckNewName(const std::string& path) {
    const auto taken = [](const std::string& name) {
        struct stat info {};
        return lstat(name.c_str(), &info) == 0 || errno != ENOENT;
    };
    for (const std::string_view suffix : kSuffixes) {
        if (path.ends_with(suffix) && taken(path.substr(0, path.size() - suffix.size())))
            return DB_NAME_TAKEN;
        if (taken(path + std::string(suffix)))
            return DB_NAME_TAKEN;
    }
    return B_OK;
}
