/*
 * Keeps a mapping in a message as values under three shared names, so that several can lie in one
 * archive and be told apart by index.
 */
#include "translators/vcard/PrefMap.h"

#include "platform/app/BMessage.h"

#include <cstdio>

void PrefMap::Archive(BMessage& archive) const {
    archive.AddString("source", source.String());
    archive.AddString("destination", destination.String());
    archive.AddBool("default_map", isDefault);
}

// A label missing at this index leaves the current one in place.
void PrefMap::Restore(const BMessage& archive, int32 index) {
    if (archive.HasString("source", index))
        source = archive.FindString("source", index);
    if (archive.HasString("destination", index))
        destination = archive.FindString("destination", index);
    isDefault = archive.FindBool("default_map", index);
}

void PrefMap::PrintToStream() const {
    std::fprintf(stderr, "PrefMap: src (%s) dest (%s), def %d\n", source.String(),
                 destination.String(), isDefault);
}
