/*
 * Turns a folder constant into a path in two steps: tables give a base and a path below it, and
 * FolderOf finds the base from the environment, the home folder or the installed programs.
 * find_directory joins the two, then creates, restricts or seeds the folder where the constant
 * calls for it. Bases are looked up anew on every call, so a changed environment variable takes
 * effect at once.
 */
#include "platform/storage/FindDirectory.h"

#include "platform/storage/BDirectory.h"
#include "platform/storage/EtcFolder.h"
#include "platform/storage/FileContents.h"
#include "platform/storage/InstalledPrograms.h"

#include <cstdlib>
#include <pwd.h>
#include <span>
#include <sys/stat.h>
#include <unistd.h>

namespace {

enum class Base { Root, Home, Config, Data, Cache, Tools, Desktop, Programs };

// A path relative to the base; an empty one means the base itself.
struct Place {
    Base base;
    const char* path;
};

// In this table and those below, a row's position is its constant minus the group's first.
// B_COMMON_ETC_DIRECTORY, 2008, is row 8 of the common places. Rows that repeat a path hold their
// number's place, so removing or inserting one would shift all that follow.
constexpr Place kDesktopPlaces[] = {{Base::Desktop, ""}, {Base::Data, "Trash/files"}};

constexpr Place kSystemPlaces[] = {
    {Base::Root, "usr"},
    {Base::Root, "usr/lib"},
    {Base::Root, "usr/lib"},
    {Base::Root, "boot"},
    {Base::Root, "usr/share/fonts"},
    {Base::Root, "usr/lib"},
    {Base::Root, "usr/libexec"},
    {Base::Root, "usr/share/applications"},
    {Base::Tools, ""},
    {Base::Root, "etc"},
    {Base::Root, "usr/share/doc"},
    {Base::Root, "etc/xdg"},
    {Base::Root, "usr/lib"},
    {Base::Root, "usr/lib"},
    {Base::Root, "usr/share/sounds"},
};

constexpr Place kCommonPlaces[] = {
    {Base::Root, "usr/local"},
    {Base::Root, "usr/local/lib"},
    {Base::Root, "usr/local/lib"},
    {Base::Root, "etc/xdg/autostart"},
    {Base::Root, "usr/local/share/fonts"},
    {Base::Root, "usr/local/lib"},
    {Base::Root, "usr/local/libexec"},
    {Base::Root, "usr/local/bin"},
    {Base::Data, "tidewater-planner/etc"},
    {Base::Root, "usr/local/share/doc"},
    {Base::Root, "etc/xdg"},
    {Base::Root, "usr/local/src"},
    {Base::Root, "var/log"},
    {Base::Root, "var/spool"},
    {Base::Cache, "tidewater-planner/tmp"},
    {Base::Root, "var"},
    {Base::Root, "usr/local/lib"},
    {Base::Root, "usr/local/lib"},
    {Base::Root, "usr/local/share/sounds"},
};

constexpr Place kUserPlaces[] = {
    {Base::Home, ""},           {Base::Config, ""},
    {Base::Home, ".local/lib"}, {Base::Config, "autostart"},
    {Base::Data, "fonts"},      {Base::Home, ".local/lib"},
    {Base::Config, ""},         {Base::Data, "applications"},
    {Base::Home, ".cups"},      {Base::Home, ".local/lib"},
    {Base::Home, ".local/lib"}, {Base::Data, "sounds"},
};

constexpr Place kProgramPlaces[] = {{Base::Programs, ""}, {Base::Config, ""}, {Base::Tools, ""}};

struct Group {
    directory_which first;
    std::span<const Place> places;
};

constexpr Group kGroups[] = {
    {B_DESKTOP_DIRECTORY, kDesktopPlaces}, {B_BEOS_DIRECTORY, kSystemPlaces},
    {B_COMMON_DIRECTORY, kCommonPlaces},   {B_USER_DIRECTORY, kUserPlaces},
    {B_APPS_DIRECTORY, kProgramPlaces},
};

const Place* PlaceOf(directory_which which) {
    for (const Group& group : kGroups) {
        // The size check stops numbers between groups: 2019 would be row 19 of the common places,
        // which end at row 18, and no other group takes it, so the result is null.
        if (which >= group.first && which - group.first < std::ssize(group.places)) {
            return &group.places[which - group.first];
        }
    }
    return nullptr;
}

BPath FromEnvironment(const char* variable, const BPath& fallback) {
    const char* value = std::getenv(variable);
    // A relative or empty value counts as unset.
    return value && *value == '/' ? BPath(value) : fallback;
}

BPath HomeFolder() {
    BPath home = FromEnvironment("HOME", {});
    if (home.InitCheck() != B_OK) {
        char buffer[4096];
        passwd entry = {};
        passwd* found = nullptr;
        getpwuid_r(getuid(), &entry, buffer, sizeof buffer, &found);
        // pw_dir points into the local buffer, so the path must be set before this block ends.
        home.SetTo(found ? found->pw_dir : nullptr);
    }
    return home;
}

BPath InHome(const char* path) {
    return {HomeFolder().Path(), path};
}

// Reads the desktop folder from the user's XDG settings: a line XDG_DESKTOP_DIR="$HOME/Work" gives
// Work in the home folder, and a value without $HOME/ is taken as it stands. Without the file or
// the line it is Desktop in the home folder.
BPath DesktopFolder(const BPath& config) {
    constexpr std::string_view kSetting = "\nXDG_DESKTOP_DIR=\"";
    constexpr std::string_view kHome = "$HOME/";
    std::string text;
    if (LoadFile(BPath(config.Path(), "user-dirs.dirs").Path(), &text) == B_OK) {
        // The setting is sought with a line break before it, so that a commented line does not
        // match. This added break lets it match on the first line too.
        text.insert(0, 1, '\n');
        if (const size_t found = text.find(kSetting); found != text.npos) {
            text.erase(0, found + kSetting.size());
            text = text.substr(0, text.find('"'));
            return text.starts_with(kHome) ? InHome(&text[kHome.size()]) : BPath(text.c_str());
        }
    }
    return InHome("Desktop");
}

BPath FolderOf(Base base) {
    switch (base) {
    case Base::Home:
        return HomeFolder();
    case Base::Config:
        return FromEnvironment("XDG_CONFIG_HOME", InHome(".config"));
    case Base::Data:
        return FromEnvironment("XDG_DATA_HOME", InHome(".local/share"));
    case Base::Cache:
        return FromEnvironment("XDG_CACHE_HOME", InHome(".cache"));
    case Base::Tools:
        return FromEnvironment("TIDEWATER_TOOL_DIR", "/bin");
    case Base::Desktop:
        // The settings file lies in the configuration folder, which itself depends on the
        // environment.
        return DesktopFolder(FolderOf(Base::Config));
    case Base::Programs:
        return InstalledPrograms::Folder();
    case Base::Root:
        break;
    }
    return "/";
}

} // namespace

status_t find_directory(directory_which which, BPath* path, bool create) {
    const Place* place = PlaceOf(which);
    if (!place || !path) {
        return B_BAD_VALUE;
    }
    status_t status = path->SetTo(FolderOf(place->base).Path(), place->path);
    const bool alwaysExists = which == B_USER_SETTINGS_DIRECTORY ||
                              which == B_COMMON_TEMP_DIRECTORY || which == B_COMMON_ETC_DIRECTORY;
    if (status == B_OK && (create || alwaysExists)) {
        status = create_directory(path->Path(), S_IRWXU);
    }
    // The mode given at creation does not settle that of a folder that was there before, so it is
    // set here each time. If that fails, the path is unset, so that the caller cannot go on to use
    // a folder open to others.
    if (status == B_OK && which == B_COMMON_TEMP_DIRECTORY && chmod(path->Path(), S_IRWXU) != 0) {
        status = LastSystemError();
        path->Unset();
    }
    if (status == B_OK && which == B_COMMON_ETC_DIRECTORY) {
        // Runs only once the folder exists. It reports nothing, so a file that could not be copied
        // does not change the status.
        SeedEtcFolder(*path);
    }
    return status;
}

BPath UserDataPath(const char* name) {
    // Only builds the path; the folder may not exist yet.
    BPath path(FolderOf(Base::Data).Path(), "tidewater-planner");
    path.Append(name);
    return path;
}
