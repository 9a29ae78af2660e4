#include "translators/vcard/vCardMap.h"

#include <cinttypes>
#include <cstdio>

void vCardMap::PrintToStream() const {
    std::fprintf(stderr, "vcardMap: uid %" PRIu32 ", name (%s), label (%s), default %d\n", uid,
                 name.String(), label.String(), isDefault);
}
