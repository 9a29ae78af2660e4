#include "foundation/files/LibFileDates.h"

#include "platform/storage/BEntry.h"

#include <cstdio>

namespace {

using StampGetter = status_t (BStatable::*)(time_t*) const;

LibDateTime StampOf(const BEntry& entry, StampGetter getStamp, bool local) {
    LibDateTime moment(1, 1, 1970);
    if (time_t seconds = 0; (entry.*getStamp)(&seconds) == B_OK) {
        moment.SetDateTime(seconds, local);
    }
    return moment;
}

} // namespace

LibDateTime LibCreationDate(const entry_ref& ref, bool local) {
    const BEntry entry(&ref);
    if (!entry.Exists()) {
        std::fprintf(stderr, "LibCreationDate: Unable to set entry\n");
    }
    return StampOf(entry, &BEntry::GetCreationTime, local);
}

LibDateTime LibCreationDate(const char* path, bool local) {
    const BEntry entry(path);
    if (!entry.Exists()) {
        std::fprintf(stderr, "LibCreationDate: Unable to set entry <%s>\n", path ? path : "");
    }
    return StampOf(entry, &BEntry::GetCreationTime, local);
}

LibDateTime LibLastModifiedDate(const BEntry& entry, bool local) {
    return StampOf(entry, &BEntry::GetModificationTime, local);
}

LibDateTime LibLastModifiedDate(const char* path, bool local) {
    return LibLastModifiedDate(BEntry(path), local);
}

LibDateTime LibAccessedDate(const BEntry& entry, bool local) {
    return StampOf(entry, &BEntry::GetAccessTime, local);
}
