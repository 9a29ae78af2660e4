// Writes a data file of made-up contacts and events, for trying the planner out and measuring it.

#include "model/store/podInterface.h"
#include "platform/storage/BPath.h"
#include "sample/SampleFile.h"
#include "support/PrivateHome.h"
#include "support/QuarryProcess.h"

#include <cstdio>

namespace {

bool ReadOptions(int argc, char** argv, sample::Content& content) {
    if (argc < 2 || argc % 2 != 0 || argv[1][0] == '-')
        return false;
    for (int index = 2; index < argc; index += 2) {
        const LibString option = argv[index];
        int32 value = 0;
        if (!LibString(argv[index + 1]).GetInt32(value) || value < 0)
            return false;
        if (option == "--contacts")
            content.contacts = value;
        else if (option == "--events")
            content.events = value;
        else if (option == "--seed")
            content.seed = static_cast<uint32>(value);
        else
            return false;
    }
    return true;
}

// A server holds one file at a time, so the one that a running planner uses is left alone.
status_t WriteWithOwnServer(const BPath& path, const sample::Content& content) {
    const PrivateHome home;
    const QuarryProcess server;
    return sample::WriteFile(path.Path(), content);
}

} // namespace

int main(int argc, char** argv) {
    sample::Content content;
    if (!ReadOptions(argc, argv, content)) {
        std::fputs("Usage: make-sample FILE [--contacts N] [--events N] [--seed N]\n", stderr);
        return 2;
    }
    const status_t status = WriteWithOwnServer(BPath(argv[1]), content);
    if (status != B_OK)
        std::fprintf(stderr, "Cannot write %s: %s\n", argv[1], DatabaseStatusText(status).String());
    EndProcess(status == B_OK ? 0 : 1);
}
