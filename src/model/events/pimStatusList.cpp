/*
 * Keeps one status per occurrence and treats whatever lies beyond the stored entries as needing
 * action, so lists of different lengths can mean the same. Writes grow the vector first, while
 * reads and comparisons go through `At`, which supplies the default. The archive holds one integer
 * per entry under a single key, in order.
 */
#include "model/events/pimStatusList.h"

#include "model/events/CodeNames.h"
#include "platform/app/BMessage.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>

namespace {

constexpr char kStatusKey[] = "status";

constexpr CodeName<pimStatus> kStatusNames[] = {
    {kStatusNeedsAction, "Needs Action"}, {kStatusTentative, "Tentative"},
    {kStatusInProgress, "In Progress"},   {kStatusCompleted, "Completed"},
    {kStatusCancelled, "Cancelled"},
};

} // namespace

const char* NameOfStatus(pimStatus status) {
    return NameOfCode(kStatusNames, status);
}

pimStatus pimStatusList::At(int32 occurrence) const {
    return occurrence >= 0 && occurrence < Size() ? m_statuses[occurrence] : kStatusNeedsAction;
}

void pimStatusList::Set(int32 occurrence, pimStatus status) {
    if (occurrence < 0)
        return;
    // Growing must come before the write: setting occurrence 3 of an empty list makes four
    // entries, of which 0 to 2 need action.
    Expand(occurrence + 1);
    m_statuses[occurrence] = status;
}

void pimStatusList::Set(int32 occurrence, const char* name) {
    if (const auto status = CodeOfName(kStatusNames, name))
        Set(occurrence, *status);
}

void pimStatusList::Expand(int32 size) {
    // Only ever grows, since a resize to a smaller size would drop statuses already set.
    if (size > Size())
        m_statuses.resize(size, kStatusNeedsAction);
}

bool pimStatusList::operator==(const pimStatusList& other) const {
    // Goes up to the longer size, so {Completed} equals {Completed, Needs Action} but not
    // {Completed, Tentative}.
    const int32 size = std::max(Size(), other.Size());
    for (int32 occurrence = 0; occurrence < size; ++occurrence) {
        if (At(occurrence) != other.At(occurrence))
            return false;
    }
    return true;
}

void pimStatusList::Archive(BMessage& archive) const {
    for (const pimStatus status : m_statuses)
        archive.AddInt32(kStatusKey, static_cast<int32>(status));
}

void pimStatusList::Restore(const BMessage& archive) {
    // The list must start empty, because `Size()` doubles as the index of the next entry to read
    // and each `Add` moves it on.
    Clear();
    for (uint32 code = 0; archive.FindInt32(kStatusKey, Size(), &code) == B_OK;)
        Add(static_cast<pimStatus>(code));
}

void pimStatusList::PrintToStream() const {
    for (int32 occurrence = 0; occurrence < Size(); ++occurrence)
        std::fprintf(stderr, "%" PRId32 ") %d\n", occurrence, static_cast<int>(At(occurrence)));
}
