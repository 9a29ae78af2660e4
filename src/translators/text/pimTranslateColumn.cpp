/*
 * Prints a column's position, data field and label on one line of stderr.
 */
#include "translators/text/pimTranslateColumn.h"

#include <cinttypes>
#include <cstdio>

void pimTranslateColumn::PrintToStream() const {
    std::fprintf(stderr, "loc %" PRId32 ", cat %" PRId32 ", uid %" PRIu32 ", label (%s)\n",
                 location, category, uid, label.String());
}
