/*
 * Words the message about an imported file from the counts of records read and items skipped.
 */
#include "translators/ImportReport.h"

#include "codes/Codes.h"

#include <cinttypes>

namespace {

/// "1 item that is not a contact", "2 items that are not contacts".
LibString Skipped(int32 count, const char* record) {
    LibString text;
    if (count == 1)
        text.Formatted("1 item that is not a %s", record);
    else
        text.Formatted("%" PRId32 " items that are not %ss", count, record);
    return text;
}

} // namespace

LibString ImportReport(const char* fileName, uint32 kind, int32 read, int32 skipped) {
    const char* record = kind == KIND_CONTACT ? "contact" : "event";
    LibString text;
    // With 0 read and 2 skipped, both sentences are joined: "No contacts could be read from
    // 'a.csv'. Skipped: 2 items that are not contacts." With 3 read and 0 skipped, the text stays
    // empty.
    if (read == 0)
        text.Formatted("No %ss could be read from '%s'.", record, fileName);
    if (skipped > 0 && read == 0)
        text.Append(" Skipped: ").Append(Skipped(skipped, record).View()).Append(".");
    else if (skipped > 0)
        text.Formatted("Skipped in '%s': %s.", fileName, Skipped(skipped, record).String());
    return text;
}
