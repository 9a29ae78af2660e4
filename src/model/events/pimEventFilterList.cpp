/*
 * Finds filters by name and archives them side by side in one message. `Restore` empties the list
 * first and then makes one filter for each archived name.
 */
#include "model/events/pimEventFilterList.h"

#include "model/events/FindByText.h"
#include "platform/app/BMessage.h"

pimEventFilter* pimEventFilterList::Find(const char* name) {
    return FindByText(*this, &pimEventFilter::Name, name);
}

const pimEventFilter* pimEventFilterList::Find(const char* name) const {
    return FindByText(*this, &pimEventFilter::Name, name);
}

void pimEventFilterList::Archive(BMessage& archive) const {
    for (const pimEventFilter* filter : *this)
        filter->Archive(archive);
}

void pimEventFilterList::Restore(const BMessage& archive) {
    Clear();
    // Each filter archives exactly one "name", even an empty one, so the first index without one
    // marks the end.
    for (int32 index = 0; archive.HasString("name", index); ++index) {
        auto* filter = new pimEventFilter();
        filter->Restore(archive, index);
        Insert(filter);
    }
}

void pimEventFilterList::PrintToStream() const {
    for (const pimEventFilter* filter : *this)
        filter->PrintToStream();
}
