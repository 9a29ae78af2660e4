/*
 * Finds the product's executables by signature. Folder locates the programs from an environment
 * variable or from where the running executable lies, and Find looks there for the names in the
 * table before it falls back on the application hint.
 */
#include "platform/storage/InstalledPrograms.h"

#include "platform/device/OutsidePrograms.h"
#include "platform/storage/BDirectory.h"
#include "platform/storage/BEntry.h"
#include "platform/storage/BMimeType.h"

#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace {

struct Program {
    const char* signature;
    const char* name;
    // Null for programs that have no fixed path.
    const char* fixedPath;
};

constexpr Program kPrograms[] = {
    {kPlannerSignature, "TidewaterPlanner", nullptr},
    {kAdminSignature, "TidewaterAdmin", nullptr},
    {kQuarrySignature, "Quarry", kQuarryFixedPath},
    {kCompanionSignature, "TidewaterZidovirOvr", kCompanionFixedPath},
};

bool IsExecutable(const char* path) {
    return access(path, X_OK) == 0;
}

} // namespace

BPath InstalledPrograms::Running() {
    // The kernel adds this once an update has replaced the file.
    constexpr std::string_view kReplaced = " (deleted)";
    std::string path(B_PATH_NAME_LENGTH, '\0');
    // A failed readlink gives -1, which is raised to 0 so that the path becomes empty instead of
    // being resized to a huge length.
    path.resize(std::max<ssize_t>(readlink("/proc/self/exe", path.data(), path.size()), 0));
    if (path.ends_with(kReplaced)) {
        path.resize(path.size() - kReplaced.size());
    }
    return path.c_str();
}

BPath InstalledPrograms::Folder() {
    if (const char* setting = std::getenv("TIDEWATER_PROGRAM_DIR"); setting && *setting) {
        return setting;
    }
    BPath own;
    Running().GetParent(&own);
    // The resource file marks the program folder. An executable elsewhere, say in /opt/x/tests,
    // uses /opt/x/bin if that exists, else its own folder.
    if (BEntry(BPath(own.Path(), "TidewaterPlanner.resources").Path()).Exists()) {
        return own;
    }
    const BPath sibling(own.Path(), "../bin");
    return BDirectory(sibling.Path()).InitCheck() == B_OK ? sibling : own;
}

BPath InstalledPrograms::Find(const char* signature) {
    if (OutsidePrograms::Handles(signature)) {
        return OutsidePrograms::Find(signature);
    }
    const BMimeType type(signature);
    for (const Program& program : kPrograms) {
        if (type == program.signature) {
            BPath path(Folder().Path(), program.name);
            // A listed program that is missing here does not end the search; its hint is still
            // tried below.
            if (IsExecutable(path.Path())) {
                return path;
            }
        }
    }
    entry_ref hint;
    return type.GetAppHint(&hint) == B_OK && IsExecutable(hint.Path()) ? BPath(&hint) : BPath();
}

const char* InstalledPrograms::NameForFixedPath(const char* path) {
    for (const Program& program : kPrograms) {
        // Both pointers are tested first, since strcmp must not be given null.
        if (path && program.fixedPath && std::strcmp(path, program.fixedPath) == 0) {
            return program.name;
        }
    }
    return nullptr;
}
