/*
 * Decides by status which events are hidden. `FlagOf` turns a status into its position in
 * `kAllStatuses`, and `m_shown` has a flag for each position. The archive keeps the flags in that
 * order too, so reordering `kAllStatuses` would change the meaning of stored filters.
 */
#include "model/events/pimEventFilter.h"

#include "model/events/pimEvent.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr char kStatusKey[] = "status";

/// Past the last flag for an unknown status.
size_t FlagOf(pimStatus status) {
    return std::ranges::find(kAllStatuses, status) - std::begin(kAllStatuses);
}

} // namespace

bool pimEventFilter::Shows(pimStatus status) const {
    const size_t flag = FlagOf(status);
    // An unknown status counts as not shown, so `IsFiltered` hides such an event even when all
    // flags are set.
    return flag < m_shown.size() && m_shown[flag];
}

void pimEventFilter::SetShown(pimStatus status, bool shown) {
    if (const size_t flag = FlagOf(status); flag < m_shown.size())
        m_shown[flag] = shown;
}

bool pimEventFilter::IsFiltered(const pimEvent* event) const {
    return !Shows(event->Status(0));
}

void pimEventFilter::Archive(BMessage& archive) const {
    archive.AddString("name", m_name.View());
    // With the flags in a message of their own, a filter adds one "name" and one "status" to the
    // archive, and both are found under the same index.
    BMessage flags;
    for (const bool shown : m_shown)
        flags.AddBool(kStatusKey, shown);
    archive.AddMessage(kStatusKey, &flags);
}

void pimEventFilter::Restore(const BMessage& archive, int32 index) {
    m_name = archive.FindString("name", index);
    BMessage flags;
    archive.FindMessage(kStatusKey, index, &flags);
    for (int32 flag = 0; flag < std::ssize(m_shown); ++flag)
        m_shown[flag] = flags.FindBool(kStatusKey, flag);
}

void pimEventFilter::PrintToStream() const {
    std::fprintf(stderr, "filter (%s) status( ", m_name.String());
    for (const bool shown : m_shown)
        std::fprintf(stderr, "%d ", shown);
    std::fprintf(stderr, ")\n");
}
