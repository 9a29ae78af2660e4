#include "model/settings/SettingsFolder.h"

#include "platform/storage/BDirectory.h"
#include "platform/storage/FindDirectory.h"

namespace {

BPath PathInProductFolder(directory_which parent, const char* name) {
    BPath path;
    find_directory(parent, &path, true);
    path.Append("Quillforge/TidewaterPlanner");
    create_directory(path.Path(), 0775);
    path.Append(name);
    return path;
}

} // namespace

BPath SettingsPath(const char* name) {
    return PathInProductFolder(B_USER_SETTINGS_DIRECTORY, name);
}

BPath EtcPath(const char* name) {
    return PathInProductFolder(B_COMMON_ETC_DIRECTORY, name);
}
