/*
 * Scans the events in order, comparing the type first so that only matching ones have their sync
 * entry fetched.
 */
#include "model/events/pimEventList.h"

pimEvent* pimEventList::FindSync(uint32 source, uint32 uid, pimEventType type) {
    BMessage entry;
    return FindIf([&](const pimEvent& event) {
        uint32 known = 0;
        return event.Type() == type && event.SyncSourceAt(source, entry) &&
               entry.FindInt32("uid", &known) == B_OK && known == uid;
    });
}
