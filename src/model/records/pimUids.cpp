#include "model/records/pimUids.h"

#include "platform/app/BMessage.h"

#include <cstdio>

bool pimUids::Has(uint32 uid) const {
    for (const uint32* held : *this) {
        if (*held == uid)
            return true;
    }
    return false;
}

void pimUids::Add(uint32 uid) {
    if (!Has(uid))
        Insert(new uint32(uid));
}

void pimUids::Archive(BMessage& archive) const {
    for (const uint32* uid : *this)
        archive.AddInt32("uid", static_cast<int32>(*uid));
}

void pimUids::Restore(const BMessage& archive) {
    Clear();
    uint32 uid = 0;
    for (int32 index = 0; archive.FindInt32("uid", index, &uid) == B_OK; ++index)
        Add(uid);
}

void pimUids::PrintToStream() const {
    for (const uint32* uid : *this)
        std::fprintf(stderr, "\tuid %" PRId32 "\n", static_cast<int32>(*uid));
}
