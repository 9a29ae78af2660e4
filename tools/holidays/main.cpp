// Turns the text table of holidays into the flattened message that the planner reads.

#include "foundation/text/Ascii.h"
#include "platform/app/BMessage.h"
#include "platform/storage/FileContents.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

namespace {

constexpr std::string_view kRevision = "revision ";

// Splits "a | b | c" into name, start and date, trimmed. The last field has no bar after it, so
// end is npos, substr takes the rest and the row becomes empty.
void AddHoliday(std::string_view row, BMessage& region) {
    for (const char* field : {"name", "start", "date"}) {
        const size_t end = row.find('|');
        region.AddString(field, ascii::Trim(row.substr(0, end)));
        row.remove_prefix(end == row.npos ? row.size() : end + 1);
    }
}

// A holiday belongs to the region read last, so one before the first region is refused. A lone "["
// does not end with "]", so size() - 2 cannot wrap around.
bool ReadLine(std::string_view line, BMessage& file, std::vector<BMessage>& regions) {
    if (line.starts_with(kRevision))
        file.AddInt32("revisions", std::atoi(line.data() + kRevision.size()));
    else if (line.starts_with('[') && line.ends_with(']'))
        regions.emplace_back().AddString("region", line.substr(1, line.size() - 2));
    else if (std::ranges::count(line, '|') == 2 && !regions.empty())
        AddHoliday(line, regions.back());
    else
        return false;
    return true;
}

int Fail(const char* path, const std::string& reason) {
    std::fprintf(stderr, "%s: %s\n", path, reason.c_str());
    return EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3)
        return Fail(argv[0], "expects the table and the file to write");
    std::ifstream table(argv[1]);
    if (!table)
        return Fail(argv[1], "cannot be read");

    BMessage file;
    std::vector<BMessage> regions;
    for (std::string text; std::getline(table, text);) {
        // A view into text, good only for this turn of the loop; what is kept must be copied into
        // the messages.
        const std::string_view line = ascii::Trim(text);
        if (!line.empty() && !line.starts_with('#') && !ReadLine(line, file, regions))
            return Fail(argv[1], "not understood: " + text);
    }
    // Added only now, because AddMessage copies the region and holidays read later would not reach
    // the copy.
    for (const BMessage& region : regions)
        file.AddMessage("holidays", &region);

    std::string bytes(file.FlattenedSize(), '\0');
    // Nothing is written unless the whole table was understood and flattened.
    if (file.Flatten(bytes.data(), std::ssize(bytes)) != B_OK ||
        ReplaceFileWithFolders(argv[2], bytes) != B_OK)
        return Fail(argv[2], "cannot be written");
    return EXIT_SUCCESS;
}
