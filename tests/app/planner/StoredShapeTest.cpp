// What the planner leaves in the user's folders and beside a data file, kept beside this test.
// Older and newer planners, and the servers of an earlier installation, read these, so a
// difference is never written anew to quiet the test: TIDEWATER_WRITE_EXPECTED writes them only
// when a shape is added on purpose.

#include "model/settings/SettingsFolder.h"
#include "platform/app/BRoster.h"
#include "platform/storage/FindDirectory.h"
#include "platform/storage/InstalledPrograms.h"
#include "support/Difference.h"
#include "support/TestPaths.h"
#include "support/planner/RunningPlanner.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <regex>
#include <sys/stat.h>
#include <sys/xattr.h>

namespace {

namespace fs = std::filesystem;

void Replace(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); !from.empty() && at != text.npos; at = text.find(from, at)) {
        text.replace(at, from.size(), to);
        at += to.size();
    }
}

/// Bytes as they are where they are text, and as \xNN where they are not.
std::string Escaped(std::string_view bytes) {
    std::string text;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f && byte != '\\') {
            text += c;
        } else if (c == '\n') {
            text += "\\n";
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            text += escaped;
        }
    }
    return text;
}

std::string Attributes(const fs::path& file) {
    std::array<char, 4096> names{};
    const ssize_t size = llistxattr(file.c_str(), names.data(), names.size());
    std::vector<std::string> keys;
    for (ssize_t at = 0; at < size; at += static_cast<ssize_t>(keys.back().size()) + 1)
        keys.emplace_back(&names[at]);
    std::ranges::sort(keys);
    std::string text;
    for (const std::string& key : keys) {
        std::array<char, 4096> value{};
        const ssize_t length = lgetxattr(file.c_str(), key.c_str(), value.data(), value.size());
        text += "    attribute " + key + " = " +
                Escaped({value.data(), static_cast<size_t>(std::max<ssize_t>(length, 0))}) + "\n";
    }
    return text;
}

enum class Content { kShown, kLeftOut };

/// Each file of a folder and of those within it, in the order of their names: its kind and
/// permissions, where a link leads, what a message's fields are, the bytes of a text unless they
/// are left out, and every attribute. Only the files whose names begin with `stem` when it is
/// given.
std::string Folder(const fs::path& folder, Content content = Content::kShown,
                   const std::string& stem = {}) {
    std::vector<fs::path> entries;
    for (auto entry = fs::recursive_directory_iterator(folder); entry != fs::end(entry); ++entry) {
        if (entry->path().filename().string().starts_with(stem))
            entries.push_back(entry->path());
        else
            entry.disable_recursion_pending();
    }
    std::ranges::sort(entries);
    std::string text;
    for (const fs::path& path : entries) {
        struct stat status {};
        lstat(path.c_str(), &status);
        char mode[8];
        std::snprintf(mode, sizeof mode, "%04o", status.st_mode & 07777);
        text += path.lexically_relative(folder).string() + " " + mode;
        if (S_ISLNK(status.st_mode)) {
            text += " link to " + fs::read_symlink(path).string() + "\n";
        } else if (S_ISDIR(status.st_mode)) {
            text += " folder\n";
        } else if (S_ISSOCK(status.st_mode)) {
            text += " socket\n";
        } else if (content == Content::kLeftOut) {
            text += " file\n";
        } else {
            const std::string bytes = ReadFile(path.string());
            BMessage message;
            if (message.Unflatten(bytes.data(), std::ssize(bytes)) == B_OK) {
                text += " message";
                const char* name = nullptr;
                type_code type = 0;
                int32 count = 0;
                for (int32 index = 0;
                     message.GetInfo(B_ANY_TYPE, index, &name, &type, &count) == B_OK; ++index)
                    text += std::string(" ") + name + "×" + std::to_string(count);
                text += "\n";
            } else {
                text += " text " + Escaped(bytes) + "\n";
            }
        }
        text += Attributes(path);
    }
    return text;
}

void ExpectKept(std::string shape, const char* name) {
    Replace(shape, HomePath(""), "«home»/");
    Replace(shape, InstalledPrograms::Folder().Path() + std::string("/"), "«programs»/");
    Replace(shape, InstalledPrograms::Running().Path(), "«this program»");
    // Programs are known by their process numbers in the runtime folder, and seeded files by the
    // fingerprint of what they were seeded with.
    shape = std::regex_replace(shape, std::regex("\\b\\d+(\\.socket|\\\\n)"), "«team»$1");
    shape = std::regex_replace(shape, std::regex("(seed = RTSC)\\d+"), "$1«fingerprint»");
    const std::string expected = SourcePath(std::string("tests/app/planner/data/") + name);
    if (std::getenv("TIDEWATER_WRITE_EXPECTED"))
        WriteFile(expected, shape);
    else if (const std::string difference = LineDifference(ReadFile(expected), shape);
             !difference.empty())
        ADD_FAILURE() << name << " differs from " << expected << " (- kept there, + now):\n"
                      << difference;
}

TEST(StoredShape, TheFilesThatAPlannerLeavesAreKeptBesideIt) {
    RunningPlanner planner({.contacts = 1});
    const fs::path runtime = fs::path(be_roster->RegistrationPath(kQuarrySignature)).parent_path();
    ExpectKept(Folder(runtime), "runtime-folder.expected");
    planner.Quit();
    // A file handed over by the file manager is also one of the recent files.
    planner.Start(planner.Path());
    planner.Quit();
    ExpectKept(Folder(SettingsPath("").Path()), "settings-folder.expected");
    std::string data = "in the types folder\n" + Folder(UserDataPath("types").Path());
    data += "in the etc folder\n" + Folder(UserDataPath("etc").Path(), Content::kLeftOut);
    const fs::path file = planner.Path();
    data += "beside the data file\n" +
            Folder(file.parent_path(), Content::kLeftOut, file.filename().string());
    ExpectKept(data, "data-folders.expected");
}

} // namespace
