/*
 * Splits nothing: a value that holds a ';' is only reported on stderr, and the property stays as
 * it was read.
 */
#include "translators/vcard/vCalendar.h"

#include <cstdio>

void vCalendar::ParseValue(vMeta& property, const ContentLine&) {
    if (!property.Value().Contain(';'))
        return;
    const LibString& name = property.Name();
    std::fprintf(stderr, "vCalendar need to parse (%s)=(%s)\n", name.String(),
                 property.Value().String());
    if (name == "aalarm" || name == "dalarm")
        std::fprintf(stderr, "process %s\n", name.String());
}
